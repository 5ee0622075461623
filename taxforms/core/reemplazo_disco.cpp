#include "taxforms/core/reemplazo_disco.h"

#include "taxforms/core/cerrojo_disco.h"

#include "platform/files/file_steps.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"
#include "platform/files/shared_access.h"
#include "platform/files/step_note.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <memory>

namespace fiscarn {
namespace {

// Beside each file, hidden: its new bytes waiting for its name, the old file set aside, the note of a step.
const QString kNuevo = QStringLiteral(".nuevo");
const QString kAnterior = QStringLiteral(".anterior");
const QString kNota = QStringLiteral(".reemplazo");

constexpr int PermisoDenegado = 70;

// The note (files::writeStepNote): each file as "graba", its name, what it held and its new bytes' digest,
// or as "borra", its name and what it held (files::digestAt). A step writes at most one file of each of the
// models' names.
const files::StepNoteKind kNotaPaso{"reemplazo de ficheros del disco", 4};
const QString kGraba = QStringLiteral("graba");
const QString kBorra = QStringLiteral("borra");

QString oculto(const QString& carpeta, const QString& nombre, const QString& sufijo) {
    return carpeta + u'.' + nombre + sufijo;
}

// A file of a step in its folder ("/" at the end) by its plain name, with what it held before the step and
// what it holds after (files::kNothing when it goes).
struct Entrada {
    QString carpeta;
    QString nombre;
    QString antes;
    QString despues;

    bool graba() const { return despues != QLatin1String(files::kNothing); }
    QString ruta() const { return carpeta + nombre; }
    QString nuevo() const { return oculto(carpeta, nombre, kNuevo); }
    QString anterior() const { return oculto(carpeta, nombre, kAnterior); }
};

void escribeNota(const QString& nota, const std::vector<Entrada>& entradas) {
    std::vector<QStringList> lineas;
    for (const Entrada& e : entradas)
        lineas.push_back(e.graba() ? QStringList{kGraba, e.nombre, e.antes, e.despues}
                                   : QStringList{kBorra, e.nombre, e.antes});
    files::writeStepNote(nota, kNotaPaso, lineas);
}

// A note read back: its files, when it is whole and names only files of `propios`; else why it is not acted
// on.
struct Nota {
    std::vector<Entrada> entradas;
    files::AsideReason motivo = files::AsideReason::NotOwn;
};
Nota leeNota(const QString& carpeta, const QString& nota, const QStringList& propios) {
    const std::optional<files::StepNote> leida = files::readStepNote(nota, kNotaPaso);
    if (leida && leida->tooLong) return {{}, files::AsideReason::TooLong};
    if (!leida || !leida->whole) return {};
    Nota n;
    for (const QStringList& linea : leida->lines) {
        const bool graba = linea.size() == 4 && linea[0] == kGraba;
        if (!graba && (linea.size() != 3 || linea[0] != kBorra)) return {};
        const Entrada e{carpeta, linea[1], linea[2], graba ? linea[3] : QString::fromLatin1(files::kNothing)};
        if (!files::isOwnName(e.nombre, propios) || !files::isRecordedState(e.antes) ||
            !files::isRecordedState(e.despues) || (graba && !e.graba()))
            return {};
        n.entradas.push_back(e);
    }
    return n;
}

bool nada(const QString& ruta) {
    return !files::nameTaken(ruta);
}

// Whether each file of the step is at one of the points the step goes through, forwards or back: under its
// name what it held or its new bytes, set aside what it held, waiting its new bytes, or nothing. Any other
// file there is not the step's, and the note is not acted on.
bool coincide(const std::vector<Entrada>& entradas) {
    return std::all_of(entradas.begin(), entradas.end(), [](const Entrada& e) {
        return (files::holds(e.ruta(), e.antes) || files::holds(e.ruta(), e.despues) || nada(e.ruta())) &&
               (files::holds(e.anterior(), e.antes) || nada(e.anterior())) &&
               (nada(e.nuevo()) || (e.graba() && files::holds(e.nuevo(), e.despues)));
    });
}

// Whether every new file is there, under its name or waiting: the step can be completed.
bool sePuedeCompletar(const std::vector<Entrada>& entradas) {
    return std::all_of(entradas.begin(), entradas.end(), [](const Entrada& e) {
        return !e.graba() || files::holds(e.ruta(), e.despues) || files::holds(e.nuevo(), e.despues);
    });
}

// Whether every earlier file is there, under its name or set aside: the step can be undone.
bool sePuedeDeshacer(const std::vector<Entrada>& entradas) {
    return std::all_of(entradas.begin(), entradas.end(), [](const Entrada& e) {
        return files::holds(e.ruta(), e.antes) || files::holds(e.anterior(), e.antes);
    });
}

// Every file takes its new bytes, whatever was done of it: the old one set aside, the new one given its
// name; then what was set aside goes. Each move can be taken again after a stop.
void completa(const std::vector<Entrada>& entradas) {
    for (const Entrada& e : entradas) {
        if (e.graba() && nada(e.nuevo())) continue;
        if (files::holds(e.ruta(), e.antes) && !nada(e.ruta()))
            files::renameReplacing(e.ruta(), e.anterior());
        if (e.graba()) files::renameReplacing(e.nuevo(), e.ruta());
    }
    files::syncFolderOf(entradas.front().ruta());
    for (const Entrada& e : entradas) files::removeFile(e.anterior());
}

// Every file takes back what it held: the one set aside its name again (a new file that had no earlier one
// goes); then the waiting files go. Each move can be taken again after a stop.
void deshaz(const std::vector<Entrada>& entradas) {
    for (const Entrada& e : entradas) {
        if (!nada(e.anterior()))
            files::renameReplacing(e.anterior(), e.ruta());
        else if (e.antes == QLatin1String(files::kNothing) && files::holds(e.ruta(), e.despues))
            files::removeFile(e.ruta());
    }
    files::syncFolderOf(entradas.front().ruta());
    for (const Entrada& e : entradas) files::removeFile(e.nuevo());
}

// The sentence that tells a step left half done that this user cannot complete: another user's, in a
// folder where only a file's owner may replace it.
QString sinTerminar(const QString& nota, const std::vector<Entrada>& entradas, const rt::Error& error) {
    QStringList nombres;
    for (const Entrada& e : entradas) nombres << e.nombre;
    const QString dueno = files::otherOwnerOf(nota);
    const QString ficheros = nombres.join(QStringLiteral(", "));
    if (dueno.isEmpty())
        return QStringLiteral("El paso que quedó a medias sobre %1 (nota %2) no se ha podido terminar: %3")
            .arg(ficheros, QDir::toNativeSeparators(nota), error.description());
    return QStringLiteral(
               "El paso que el usuario %1 dejó a medias sobre %2 (nota %3) solo lo puede terminar "
               "%1 en esta carpeta: lo terminará al abrir la ventana del disco con esta unidad; hasta "
               "entonces no se pueden grabar %2.")
        .arg(dueno, ficheros, QDir::toNativeSeparators(nota));
}

// The names of the files, each taken; none when another program holds one of them.
std::vector<std::unique_ptr<CerrojoDisco>> tomaNombres(const std::vector<Entrada>& entradas) {
    std::vector<std::unique_ptr<CerrojoDisco>> cerrojos;
    for (const Entrada& e : entradas) {
        cerrojos.push_back(CerrojoDisco::intenta(e.ruta()));
        if (!cerrojos.back()) return {};
    }
    return cerrojos;
}

// What another user's step left beside a file once the opening has completed what it could (the owner alone
// may replace it in a folder with the sticky bit) keeps the file as that step left it: told, nothing written.
void compruebaSinPasoAjeno(const Entrada& e) {
    for (const QString& resto : {e.nuevo(), e.anterior()}) {
        const QString dueno = files::otherOwnerOf(resto);
        if (dueno.isEmpty()) continue;
        throw rt::Error(
            PermisoDenegado,
            QStringLiteral("El fichero %1 tiene a medias un paso que dejó el usuario %2, y solo %2 "
                           "puede terminarlo en esta carpeta: lo terminará al abrir la ventana del "
                           "disco con esta unidad. No se ha grabado nada.")
                .arg(QDir::toNativeSeparators(e.ruta()), dueno));
    }
}

void quitaSinFallo(const QString& ruta) {
    try {
        files::removeFile(ruta);
    } catch (const rt::Error&) {
        // Left for the next opening, which removes what no note names.
    }
}

} // namespace

void ReemplazaFicherosDisco(const std::vector<FicheroDisco>& ficheros) {
    if (ficheros.empty()) return;
    std::vector<Entrada> entradas;
    for (const FicheroDisco& f : ficheros) {
        const QFileInfo destino(files::findPath(f.ruta));
        Entrada e{destino.absolutePath() + u'/', destino.fileName(), {}, {}};
        compruebaSinPasoAjeno(e);
        e.antes = files::digestAt(e.ruta());
        e.despues = f.bytes ? files::contentDigest(*f.bytes) : QString::fromLatin1(files::kNothing);
        entradas.push_back(e);
    }
    const QString nota = oculto(entradas.front().carpeta, entradas.front().nombre, kNota);
    const auto quitaEspera = [&] {
        for (const Entrada& e : entradas)
            if (e.graba()) quitaSinFallo(e.nuevo());
        quitaSinFallo(nota);
    };
    try {
        for (std::size_t i = 0; i < ficheros.size(); ++i) {
            if (!entradas[i].graba()) continue;
            files::removeFile(entradas[i].nuevo());
            files::PosixFile nuevo = files::PosixFile::createBeside(entradas[i].ruta());
            nuevo.append(*ficheros[i].bytes);
            nuevo.replace(entradas[i].nuevo());
            nuevo.close();
        }
        escribeNota(nota, entradas);
    } catch (const rt::Error&) {
        quitaEspera();
        throw;
    }

    struct Movido {
        QString desde;
        QString hasta;
    };
    std::vector<Movido> hechos;
    try {
        for (const Entrada& e : entradas) {
            if (files::nameTaken(e.ruta())) {
                files::renameReplacing(e.ruta(), e.anterior());
                hechos.push_back({e.ruta(), e.anterior()});
            }
            if (!e.graba()) continue;
            files::renameReplacing(e.nuevo(), e.ruta());
            hechos.push_back({e.nuevo(), e.ruta()});
        }
        files::syncFolderOf(nota);
    } catch (const rt::Error&) {
        try {
            for (auto it = hechos.rbegin(); it != hechos.rend(); ++it)
                files::renameReplacing(it->hasta, it->desde);
            files::syncFolderOf(nota);
            quitaEspera();
        } catch (const rt::Error&) {
            // The note stays: the next opening completes the step.
        }
        throw;
    }
    // The step is done: what it set aside and its note go, or go with the next opening.
    for (const Entrada& e : entradas) quitaSinFallo(e.anterior());
    quitaSinFallo(nota);
}

QStringList CompletaReemplazosDisco(const QString& carpeta, const QStringList& propios) {
    QStringList apartadas;
    const QDir dir(carpeta);
    if (!dir.exists()) return apartadas;
    const QString raiz = QDir::cleanPath(dir.absolutePath()) + u'/';
    const auto ocultos = [&](const QString& sufijo) {
        return dir.entryList({QStringLiteral(".*") + sufijo},
                             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };
    // The names of the steps left half done that this user cannot complete: what waits beside them stays.
    QSet<QString> pendientes;
    for (const QString& nota : ocultos(kNota)) {
        const Nota leida = leeNota(raiz, raiz + nota, propios);
        if (leida.entradas.empty()) {
            apartadas << files::setNoteAside(raiz + nota, leida.motivo);
            continue;
        }
        // Left to the program that holds the names it writes: it is in the middle of its step.
        const auto cerrojos = tomaNombres(leida.entradas);
        if (cerrojos.empty()) continue;
        try {
            // Whoever left the note: a step is completed, or undone once a new file is gone, by the next
            // opening of the drive, from whatever data folder or machine.
            if (!coincide(leida.entradas)) {
                apartadas << files::setNoteAside(raiz + nota, files::AsideReason::Changed);
                continue;
            }
            if (sePuedeCompletar(leida.entradas))
                completa(leida.entradas);
            else if (sePuedeDeshacer(leida.entradas))
                deshaz(leida.entradas);
            else {
                apartadas << files::setNoteAside(raiz + nota, files::AsideReason::Changed);
                continue;
            }
            files::removeFile(raiz + nota);
        } catch (const rt::Error& error) {
            if (error.number() != PermisoDenegado) throw;
            apartadas << sinTerminar(raiz + nota, leida.entradas, error);
            for (const Entrada& e : leida.entradas) pendientes << e.nombre.toUpper();
        }
    }
    // What is left beside a file of ours whose name no one holds was left by a write stopped before its note,
    // after it had ended, or by a step whose note was set aside: the waiting file goes, and an old file set
    // aside takes its name back when nothing has it, so that it is never lost. Another user's that this one
    // may not remove is theirs to clear.
    for (const QString& sufijo : {kNuevo, kAnterior})
        for (const QString& resto : ocultos(sufijo)) {
            const QString nombre = resto.mid(1, resto.size() - 1 - sufijo.size());
            if (!files::isOwnName(nombre, propios) || !QFileInfo(raiz + resto).isFile() ||
                pendientes.contains(nombre.toUpper()))
                continue;
            const auto cerrojo = CerrojoDisco::intenta(raiz + nombre);
            if (!cerrojo) continue;
            try {
                if (sufijo != kAnterior || !files::renameIfFree(raiz + resto, raiz + nombre))
                    files::removeFile(raiz + resto);
            } catch (const rt::Error& error) {
                if (error.number() != PermisoDenegado) throw;
            }
        }
    return apartadas;
}

} // namespace fiscarn
