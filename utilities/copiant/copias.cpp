#include "utilities/copiant/copias.h"

#include "utilities/copiant/copias_ajenas.h"
#include "utilities/copiant/exclusion_datos.h"
#include "utilities/copiant/instantanea.h"
#include "utilities/copiant/miembros_arj.h"
#include "utilities/copiant/uso_unidad.h"

#include "platform/dao/dao.h"
#include "platform/files/file_error.h"
#include "platform/files/file_steps.h"
#include "platform/files/folder_lock.h"
#include "platform/files/folder_placement.h"
#include "platform/files/path_lookup.h"
#include "platform/files/run_folder.h"
#include "platform/files/shared_access.h"
#include "platform/files/stopped_restore.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <functional>
#include <optional>
#include <unistd.h>

namespace copiant {
namespace {

QString nativa(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

// Runs the steps that fill a folder's work folder, each giving the files it made there, and places them,
// the files of the folder named in `quita` removed in the same step; after a failure the work folder goes,
// and the failure is what the user is told, with the notes set aside on a drive's folder (`unidad`, its
// notes).
using Hechos = std::vector<files::MadeFile>;
void llenaYColoca(const QString& carpeta, const std::function<Hechos(const QString&)>& llena,
                  const QStringList& quita = {}, files::DriveNotes* unidad = nullptr) {
    const QString obra = files::freshWorkFolder(carpeta, unidad);
    try {
        files::placeWorkFolder(carpeta, llena(obra), quita, unidad);
    } catch (const rt::Error& error) {
        try {
            files::completePlacement(carpeta, unidad);
        } catch (const rt::Error&) {
            // The next run or start clears it.
        }
        // The notes set aside on the way are told with the failure.
        if (!unidad || unidad->setAside.isEmpty()) throw;
        throw rt::Error(error.number(),
                        error.description() + QStringLiteral("\n\n") + unidad->setAside.join(u'\n'));
    }
}

// The drive folder is written only when it can be: a disk protected against writing is named as the user
// chose it, not by the work folder that could not be made in it.
void compruebaEscritura(const QString& carpetaUnidad) {
    if (::access(QFile::encodeName(carpetaUnidad).constData(), W_OK) == 0) return;
    const int fallo = errno;
    try {
        files::raiseFileError(fallo, carpetaUnidad);
    } catch (const rt::Error& error) {
        throw rt::Error(
            error.number(),
            QStringLiteral("No se puede escribir en la carpeta %1 de la unidad: %2. No se ha hecho "
                           "ninguna copia.")
                .arg(nativa(carpetaUnidad), error.description()));
    }
}

// A file extracted for a restore that may go into the data folder: there, and a database that the engine
// opens and finds sound.
void compruebaExtraido(const QString& ruta, const QString& fichero, const QString& archivo) {
    const QString copia = QFileInfo(archivo).fileName();
    if (!QFileInfo(ruta).isFile())
        throw rt::Error(75, QStringLiteral("La copia %1 no ha dado el fichero %2. No se ha restaurado nada.")
                                .arg(copia, fichero));
    if (!esBase(fichero)) return;
    try {
        dao::DBEngine::CheckDatabase(ruta);
    } catch (const rt::Error& error) {
        // The damage is the copy's: the engine's advice, about the file extracted, is no help.
        if (error.number() == dao::kDamagedDatabase)
            throw rt::Error(
                75, QStringLiteral("La base de datos %1 está dañada en la copia %2, que no sirve para "
                                   "restaurarla. No se ha restaurado nada.")
                        .arg(fichero, copia));
        throw rt::Error(
            75, QStringLiteral("El fichero %1 de la copia %2 no es una base de datos que se pueda abrir "
                               "(%3 %4). No se ha restaurado nada.")
                    .arg(fichero, copia, QString::number(error.number()), error.description()));
    }
}

// The files of the data folder that each archive holds.
std::vector<QStringList> ficherosDe(const QString& carpetaDatos, const std::vector<Copia>& copias) {
    std::vector<QStringList> ficheros;
    for (const Copia& c : copias) ficheros.push_back(files::filesMatching(carpetaDatos, c.mascaras));
    return ficheros;
}

// The files of all the archives, each once, in the order of the archives.
QStringList todos(const std::vector<QStringList>& ficheros) {
    QStringList cada;
    for (const QStringList& deUno : ficheros)
        for (const QString& fichero : deUno)
            if (!cada.contains(fichero)) cada << fichero;
    return cada;
}

// The archives whose files, found for each, are none, and their earlier archives on the drive.
SinFicheros sinFicheros(const QString& carpetaUnidad, const std::vector<Copia>& copias,
                        const std::vector<QStringList>& ficheros) {
    SinFicheros sin;
    for (size_t i = 0; i < copias.size(); ++i) {
        if (!ficheros[i].isEmpty()) continue;
        sin.copias << copias[i].archivo;
        const QFileInfo viejo(files::findPath(carpetaUnidad + copias[i].archivo));
        if (viejo.isFile() || viejo.isSymLink()) sin.enUnidad << viejo.filePath();
    }
    return sin;
}

} // namespace

SinFicheros CopiasSinFicheros(const QString& carpetaDatos, const QString& carpetaUnidad,
                              const std::vector<Copia>& copias) {
    return sinFicheros(carpetaUnidad, copias, ficherosDe(carpetaDatos, copias));
}

CopiasHechas HazCopias(const QString& carpetaDatos, const QString& carpetaUnidad,
                       const std::vector<Copia>& copias, Marcha& marcha) {
    compruebaEscritura(carpetaUnidad);
    // Held for the run: another backup into the folder would empty its work folder, or place its files.
    const UsoUnidad uso(carpetaUnidad);
    uso.exige();
    files::DriveNotes notas = NotasUnidad();
    // A backup that had begun to place its archives and cannot be finished goes aside, with the archives it
    // had still to place, told: this one's take their place.
    notas.setAsideBegun = true;
    uso.limpia(&notas);
    const std::vector<QStringList> ficheros = ficherosDe(carpetaDatos, copias);
    // An earlier run's archive of a group that has no files now would bring back, on a restore, files that
    // are gone: it goes in the step that puts the new archives in place.
    const SinFicheros sin = sinFicheros(carpetaUnidad, copias, ficheros);
    CopiasHechas resultado{{}, sin.copias, sin.enUnidad, {}, {}};
    QStringList quita;
    for (const QString& viejo : sin.enUnidad) quita << QFileInfo(viejo).fileName();
    marcha.empieza(int(copias.size() - resultado.sinFicheros.size()));
    QStringList nombres;
    llenaYColoca(
        carpetaUnidad,
        [&](const QString& obra) {
            Hechos hechos;
            // The files of every archive copied at one moment of the data folder: a commit over databases of
            // several archives is in all of them or in none.
            Instantanea foto(carpetaDatos, todos(ficheros));
            for (size_t i = 0; i < copias.size(); ++i) {
                const Copia& c = copias[i];
                if (ficheros[i].isEmpty()) continue;
                marcha.paso(QStringLiteral("Copiando %1 en %2").arg(c.archivo, nativa(carpetaUnidad)));
                // Made while the copies are checked; kept only when every database in it passed.
                CreaArchivo(c.orden, foto.carpeta(), ficheros[i], obra + c.archivo, marcha);
                if (const QStringList danadas = foto.danadas(ficheros[i]); !danadas.isEmpty()) {
                    files::removeFile(obra + c.archivo);
                    const QString anterior = files::findPath(carpetaUnidad + c.archivo);
                    resultado.danadas.push_back(
                        {c.archivo, danadas, QFileInfo(anterior).isFile() ? anterior : QString()});
                    continue;
                }
                hechos.push_back(files::madeFile(obra, c.archivo));
                nombres << c.archivo;
            }
            marcha.compruebaCancelada();
            return hechos;
        },
        quita, &notas);
    resultado.apartadas = notas.setAside;
    for (const QString& nombre : nombres) resultado.hechas << files::findPath(carpetaUnidad + nombre);
    return resultado;
}

CopiasEnUnidad BuscaCopias(const QString& carpetaUnidad, const std::vector<Copia>& copias) {
    CopiasEnUnidad encontradas;
    for (Copia c : copias) {
        const QString ruta = files::findPath(carpetaUnidad + c.archivo);
        if (!QFileInfo(ruta).isFile()) {
            encontradas.ausentes << c.archivo;
            continue;
        }
        if (!CopiaDeLaUnidad(ruta)) {
            encontradas.ajenas << ruta;
            continue;
        }
        c.archivo = ruta;
        encontradas.presentes.push_back(c);
    }
    return encontradas;
}

PlanRestauracion PlaneaRestauracion(const std::vector<Copia>& copias) {
    PlanRestauracion plan;
    for (const Copia& c : copias) {
        const std::vector<MiembroArchivo> miembros = MiembrosArchivo(c.archivo);
        CompruebaMiembros(c.archivo, miembros);
        PlanRestauracion::Archivo a{c.archivo, QFileInfo(c.archivo).lastModified(), {}, {}};
        // Extracted without paths: a member is known by its own name.
        for (const MiembroArchivo& miembro : miembros) {
            const QString nombre = QString(miembro.nombre).replace(u'\\', u'/').section(u'/', -1);
            (QDir::match(c.mascaras, nombre) ? a.coloca : a.fuera) << nombre;
        }
        plan.archivos.push_back(a);
    }
    // A file held by several archives comes from the newest; on a tie, from the later one, as the run's order
    // would give it.
    QHash<QString, size_t> deQuien;
    for (size_t i = 0; i < plan.archivos.size(); ++i) {
        PlanRestauracion::Archivo& a = plan.archivos[i];
        for (const QString& fichero : QStringList(a.coloca)) {
            const QString clave = fichero.toLower();
            const auto previo = deQuien.constFind(clave);
            if (previo == deQuien.constEnd()) {
                deQuien.insert(clave, i);
                continue;
            }
            PlanRestauracion::Archivo& antes = plan.archivos[*previo];
            if (a.fecha < antes.fecha) {
                plan.repetidos.push_back({fichero, QFileInfo(antes.ruta).fileName(), antes.fecha,
                                          QFileInfo(a.ruta).fileName(), a.fecha});
                a.coloca.removeAll(fichero);
            } else {
                antes.coloca.removeIf(
                    [&](const QString& f) { return f.compare(fichero, Qt::CaseInsensitive) == 0; });
                deQuien.insert(clave, i);
            }
        }
    }
    return plan;
}

PlanRestauracion SoloFicheros(PlanRestauracion plan, const QStringList& ficheros) {
    for (PlanRestauracion::Archivo& a : plan.archivos)
        a.coloca.removeIf([&](const QString& f) { return !ficheros.contains(f, Qt::CaseInsensitive); });
    std::erase_if(plan.archivos, [](const PlanRestauracion::Archivo& a) { return a.coloca.isEmpty(); });
    return plan;
}

QStringList RestauraCopias(const QString& carpetaDatos, const PlanRestauracion& plan, Marcha& marcha,
                           QStringList* apartadas) {
    marcha.empieza(int(plan.archivos.size()) + 1);
    // Extracted beside the data, in a folder of this run that no other program empties while the archiver
    // runs, and no lock held meanwhile: an archiver that hangs holds up no payroll program.
    std::optional<files::RunFolder> zona(std::in_place, carpetaDatos,
                                         QString::fromLatin1(files::kRestoreExtraction));
    const QString enZona = zona->path();
    const auto extraidos = [&](size_t i) { return enZona + QStringLiteral("%1/").arg(i); };
    // The files to put in place as they were read from their archives and checked.
    Hechos hechos;
    for (size_t i = 0; i < plan.archivos.size(); ++i) {
        const PlanRestauracion::Archivo& a = plan.archivos[i];
        marcha.paso(QStringLiteral("Leyendo la copia %1").arg(nativa(a.ruta)));
        // Another user's start removes it after a stop, as it does the run folder.
        files::makeSharedFolder(extraidos(i));
        ExtraeArchivo(a.ruta, extraidos(i), marcha);
        for (const QString& fichero : a.coloca) {
            compruebaExtraido(extraidos(i) + fichero, fichero, a.ruta);
            hechos.push_back(files::madeFile(extraidos(i), fichero));
        }
    }
    marcha.paso(QStringLiteral("Restaurando los ficheros en %1").arg(nativa(carpetaDatos)));
    QStringList colocados;
    const ExclusionDatos exclusion(carpetaDatos, QStringLiteral("restaurar"));
    // What another program left of a placement is done first; what is no note of one, set aside and told.
    const QStringList previas = files::completePlacement(carpetaDatos).setAside;
    if (apartadas) *apartadas << previas;
    llenaYColoca(carpetaDatos, [&](const QString& obra) {
        for (size_t i = 0; i < plan.archivos.size(); ++i)
            for (const QString& fichero : plan.archivos[i].coloca) {
                files::renameReplacing(extraidos(i) + fichero, obra + fichero);
                colocados << fichero;
            }
        // Gone before the files are put in place: the next start, finding it, knows that nothing was, and
        // says the restore undone (files::completeStoppedRestore).
        files::removeFolder(enZona);
        zona.reset();
        return hechos;
    });
    return colocados;
}

QStringList CompletaPendientes(const QString& carpetaDatos, const QString& carpetaUnidad) {
    QStringList dichas;
    if (QFileInfo(carpetaDatos).isDir()) {
        const files::FolderLock cerrojo(carpetaDatos);
        if (const QString restauracion = files::completeStoppedRestore(carpetaDatos); !restauracion.isEmpty())
            dichas << restauracion;
    }
    // A backup that runs there, from another data folder, is left to its work. What keeps the drive from
    // being put in order is told, and keeps it from use, never the data folder: each run of it says why.
    files::DriveNotes notas = NotasUnidad();
    try {
        if (!carpetaUnidad.isEmpty() && QFileInfo(carpetaUnidad).isDir()) {
            const UsoUnidad uso(carpetaUnidad);
            uso.limpia(&notas);
            // One that cannot be put in order from here, the folder letting this program only read it.
            if (!uso.tomado() && !uso.ocupado()) notas.setAside << CopiaAMedias(carpetaUnidad);
        }
    } catch (const rt::Error& error) {
        notas.setAside << QString::number(error.number()) + QStringLiteral("  ") + error.description();
    }
    if (!notas.othersRun.isEmpty()) notas.setAside << notas.othersRun;
    notas.setAside.removeAll(QString());
    return dichas + notas.setAside;
}

} // namespace copiant
