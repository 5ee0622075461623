#include "store/schema/database_opening.h"

#include "store/schema/database_files.h"
#include "store/schema/table_builder.h"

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

// Makes the empty file; false (after the error box) when it cannot be made.
bool creaFichero(store::Sesion& s, const QString& fichero) {
    try {
        s.MiBD = dao::DBEngine::Workspaces(0).CreateDatabase(s.RutaDatos + fichero, dao::dbLangGeneral);
        s.MiBD->Close();
        return true;
    } catch (const rt::Error& e) {
        s.muestraError(e);
        return false;
    }
}

void creaTablas(store::Sesion& s, DatabaseKind kind, void (*creaTabla)(store::Sesion&, int)) {
    for (int ranura : creationOrder(kind)) creaTabla(s, ranura);
}

} // namespace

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
    if (!creaFichero(s, fichero)) return;
    const QString nombre = fichero.toUpper();
    if (nombre == kGeneralFile)
        creaTablas(s, DatabaseKind::General, CreaTablaGeneral);
    else if (nombre == databaseFileName(DatabaseKind::TaxForms, QString(), s.AnioTrabajo).toUpper())
        creaTablas(s, DatabaseKind::TaxForms, CreaTablaGeneral);
}

void CreaBaseDatos(store::Sesion& s, const QString& fichero) {
    if (!creaFichero(s, fichero)) return;
    const QString nombre = fichero.toUpper();
    const store::EmpresaActiva e = s.empresa();
    for (DatabaseKind kind : {DatabaseKind::YearReference, DatabaseKind::Company, DatabaseKind::CompanyYear,
                              DatabaseKind::Documents})
        if (nombre == databaseFileName(kind, e.codigo, e.anio).toUpper()) {
            creaTablas(s, kind, CreaTablaEmpresa);
            return;
        }
}

} // namespace schema
