#include "store/schema/database_opening.h"

#include "store/schema/company_change.h"
#include "store/schema/database_files.h"
#include "store/schema/missing_parts.h"
#include "store/schema/table_builder.h"
#include "store/schema/template_files.h"

#include "platform/dao/super_journals.h"
#include "platform/dao/transaction.h"
#include "platform/files/file_steps.h"
#include "platform/files/folder_lock.h"
#include "platform/files/folder_placement.h"
#include "platform/files/posix_file.h"
#include "platform/files/stopped_restore.h"

#include <QDir>
#include <optional>

namespace schema {

namespace {

constexpr int kFileNotFound = 3024;

using Creador = void (*)(store::Sesion&, const QString&);

Apertura abre(store::Sesion& s, store::BaseDatos& base, const QString& fichero, Creador creador) {
    try {
        base = dao::DBEngine::Workspaces(0).OpenDatabase(s.RutaDatos + fichero);
        return Apertura::Abierta;
    } catch (const rt::Error& e) {
        if (e.number() != kFileNotFound) {
            s.muestraError(e);
            return Apertura::Fallida;
        }
    }
    creador(s, fichero);
    try {
        base = dao::DBEngine::Workspaces(0).OpenDatabase(s.RutaDatos + fichero);
        return Apertura::Creada;
    } catch (const rt::Error& e) {
        s.muestraError(e);
        return Apertura::Fallida;
    }
}

// The hidden name a database file is made under, beside the name it is given when complete.
QString enConstruccion(const QString& fichero) {
    return QLatin1Char('.') + fichero + QStringLiteral(".nueva");
}

// What a build stopped part-way left: the file under construction and its journal (the engine's temporary
// that it was made in goes with the others, PosixFile::removeAbandoned).
// ".<name>.MDB.nueva" and its journals, in any case; checked by hand, as a pattern would be compiled at every
// start.
bool esRestoDeObra(QStringView nombre) {
    for (const QStringView diario : {u"-journal", u"-wal", u"-shm"})
        if (nombre.endsWith(diario, Qt::CaseInsensitive)) {
            nombre.chop(diario.size());
            break;
        }
    const QStringView obra = u".MDB.nueva";
    return nombre.size() > obra.size() + 1 && nombre.startsWith(u'.') &&
           nombre.endsWith(obra, Qt::CaseInsensitive);
}

// Removes what builds left that match `cumple`; to be run under the data folder's lock, which every build
// holds until its file is in place.
template <class Cumple> void quitaRestos(const QString& rutaDatos, Cumple&& cumple) {
    const QDir carpeta(rutaDatos);
    for (const QString& resto :
         carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name))
        if (esRestoDeObra(resto) && cumple(resto)) files::removeFile(carpeta.filePath(resto));
}

void quitaRestos(const QString& rutaDatos, const QString& obra) {
    quitaRestos(rutaDatos, [&obra](const QString& resto) { return resto.startsWith(obra); });
}

// Makes the file with every table of the kind (none without one), whole: built under the data folder's lock
// under a hidden name and given its own only when every table and index is in, so that a stop at any moment
// leaves the file complete or absent. A file that another program made meanwhile is left as it is. MiBD
// refers to the new file afterwards, left open unless the build is a general one. Failures are shown; a
// file that could not be made whole is not made.
void construyeBase(store::Sesion& s, const QString& fichero, std::optional<DatabaseKind> kind, bool general) {
    const QString obra = enConstruccion(fichero);
    try {
        const files::FolderLock cerrojo(s.RutaDatos);
        // A change of a company that a stopped program left half done is completed first, so that its files
        // are where its rows say; while it cannot be, nothing is made in place of a file it moved.
        CompletaCambioPendiente(s.RutaDatos);
        if (!ficheroEnDatos(s.RutaDatos, fichero).isEmpty()) return;
        quitaRestos(s.RutaDatos, obra);
        store::BaseDatos creada = dao::DBEngine::Workspaces(0).CreateDatabase(s.RutaDatos + obra);
        // One transaction for all the tables: the file is out of sight until it is whole, so a table at a
        // time would only flush it once a table.
        if (kind)
            dao::inTransaction([&] {
                for (const TableSchema* tabla : creationTables(*kind))
                    ConstruyeTablaEn(s, obra, fichero, *tabla, general);
            });
        const bool completa = !kind || faltasDe(*creada, *kind).ninguna();
        // The file is renamed only once no handle holds it.
        creada.reset();
        s.MiBD.reset();
        if (completa)
            files::PosixFile(s.RutaDatos + obra, files::PosixFile::Mode::Read).placeAt(s.RutaDatos + fichero);
        quitaRestos(s.RutaDatos, obra);
        if (!completa) return; // the opening that follows reports the missing file
        s.MiBD = dao::DBEngine::Workspaces(0).OpenDatabase(s.RutaDatos + fichero);
        if (general) s.MiBD->Close();
    } catch (const rt::Error& e) {
        s.muestraError(e);
    }
}

} // namespace

QString SaneaCarpetaDatos(const QString& rutaDatos) {
    const files::FolderLock cerrojo(rutaDatos);
    // A note that is no whole note of its step is set aside and told, and the rest goes on.
    QStringList dichas = CompletaCambiosPendientes(rutaDatos);
    // A restore of the backup program that stopped, finished or undone, and the folders of copies and
    // extracted archives that its stopped runs left, large and out of sight.
    dichas.prepend(files::completeStoppedRestore(rutaDatos));
    files::PosixFile::removeAbandoned(rutaDatos);
    dichas += dao::removeAbandonedSuperJournals(rutaDatos).setAside;
    quitaRestos(rutaDatos, [](const QString&) { return true; });
    dichas.removeAll(QString());
    return dichas.join(u'\n');
}

Apertura abreBaseDatos(store::Sesion& s, store::BaseDatos& base, const QString& fichero) {
    return abre(s, base, fichero, CreaBaseGeneral);
}

Apertura abreBaseEmpresa(store::Sesion& s, store::BaseDatos& base, const QString& fichero) {
    return abre(s, base, fichero, CreaBaseDatos);
}

bool AbreBaseDatos(store::Sesion& s, store::BaseDatos& base, const QString& fichero) {
    return abreBaseDatos(s, base, fichero) == Apertura::Abierta;
}

bool AbreBaseEmpresa(store::Sesion& s, store::BaseDatos& base, const QString& fichero) {
    return abreBaseEmpresa(s, base, fichero) == Apertura::Abierta;
}

void CreaBaseGeneral(store::Sesion& s, const QString& fichero) {
    const QString nombre = fichero.toUpper();
    std::optional<DatabaseKind> kind;
    if (nombre == kGeneralFile)
        kind = DatabaseKind::General;
    else if (nombre == databaseFileName(DatabaseKind::TaxForms, QString(), s.AnioTrabajo).toUpper())
        kind = DatabaseKind::TaxForms;
    construyeBase(s, fichero, kind, true);
}

void CreaBaseDatos(store::Sesion& s, const QString& fichero) {
    const QString nombre = fichero.toUpper();
    const store::EmpresaActiva e = s.empresa();
    std::optional<DatabaseKind> kind;
    for (DatabaseKind k : {DatabaseKind::YearReference, DatabaseKind::Company, DatabaseKind::CompanyYear,
                           DatabaseKind::Documents})
        if (nombre == databaseFileName(k, e.codigo, e.anio).toUpper()) kind = k;
    construyeBase(s, fichero, kind, false);
}

} // namespace schema
