#include "store/schema/company_opening.h"

#include "store/schema/database_files.h"
#include "store/schema/database_opening.h"
#include "store/schema/missing_parts.h"
#include "store/schema/slot_opening.h"
#include "store/schema/table_builder.h"
#include "store/schema/table_copy.h"

#include "platform/forms/message_box.h"

#include <QDir>

namespace schema {

namespace {

constexpr int kTableNotFound = 3011;
const QString kNomina = QStringLiteral("Nomina");
const QString kNominaIndex = QStringLiteral("Icampo0_1_2_3");

QString ficheroDe(const store::Sesion& s, DatabaseKind kind) {
    const store::EmpresaActiva empresa = s.empresa();
    return databaseFileName(kind, empresa.codigo, empresa.anio);
}

// The file of MiBD is the slot's own file: only then may a missing table be created there.
bool baseEsDeLaRanura(const store::Sesion& s, int ranura) {
    const TableSchema* tabla = tableForSlot(ranura);
    return tabla && s.MiBD && s.MiBD->Name().endsWith(ficheroDe(s, tabla->kind), Qt::CaseInsensitive);
}

// Moves the payslips that an older layout kept in the company database to a company-year database: the one of
// year 01 when its file exists, else the active year's. Runs after Nomina was created in the active year.
void mueveNominas(store::Sesion& s) {
    const store::EmpresaActiva empresa = s.empresa();
    const QString codigo = empresa.codigo;
    const QString ficheroAnio01 = "N" + codigo + "01.MDB";
    const bool hayAnio01 = QDir(s.RutaDatos).entryList(QDir::Files).contains(ficheroAnio01);
    const QString anioDestino = hayAnio01 ? QStringLiteral("01") : empresa.anio;
    if (hayAnio01) {
        // The opener names the slot's file after the record's year.
        s.ponAnioEmpresa(QStringLiteral("01"));
        AbreTabla(s, ranuras::Nomina, ficheroAnio01, s.MiBD, kNomina, kNominaIndex);
        s.ponAnioEmpresa(empresa.anio);
    }
    const QString ficheroEmpresa = ficheroDe(s, DatabaseKind::Company);
    if (abreBaseDatos(s, s.BDAuxiliar, ficheroEmpresa) == Apertura::Fallida) return;
    long filas = 0;
    try {
        filas = s.BDAuxiliar->OpenRecordset(kNomina, dao::dbOpenTable)->RecordCount();
    } catch (const rt::Error& e) {
        if (e.number() == kTableNotFound) return; // nothing to move
        throw;
    }
    if (filas > 0)
        CopiaTabla(s, s.BDAuxiliar, ficheroEmpresa, s.MiBD, "N" + codigo + anioDestino + ".MDB", kNomina,
                   kNominaIndex);
    s.MiT[ranuras::Nomina].reset();
    if (abreBaseDatos(s, s.BDAuxiliar, ficheroEmpresa) == Apertura::Fallida) return;
    SuprimeTabla(s, s.BDAuxiliar, kNomina);
}

// Whatever the move found, the opening goes on with the active year's company-year database in MiBD, so
// that slot 450 never takes the payslips of another year.
void mueveNominasAntiguas(store::Sesion& s) {
    mueveNominas(s);
    if (abreBaseDatos(s, s.MiBD, ficheroDe(s, DatabaseKind::CompanyYear)) == Apertura::Fallida)
        rt::raise(3024, {ficheroDe(s, DatabaseKind::CompanyYear)});
}

bool reparaIndiceAvisos(store::Sesion& s, int ranura) {
    if (ranura != ranuras::MNOTFINCON && ranura != ranuras::MFINIQUITO) return false;
    s.MiT[ranura].reset();
    const QString tabla =
        ranura == ranuras::MNOTFINCON ? QStringLiteral("MNOTFINCON") : QStringLiteral("MFINIQUITO");
    s.MiBD->Execute("create index ICampo0_1 on " + tabla + " (campo0,campo1) with ignore null");
    return true;
}

// The key index of the notice tables that older documents databases lack, which the opening adds itself.
bool esIndiceDeAvisos(const IndiceQueFalta& falta) {
    return falta.tabla->slot == ranuras::MNOTFINCON || falta.tabla->slot == ranuras::MFINIQUITO;
}

// A database of the company whose tables lack indexes was left half-made by a build that was cut short:
// the user is told which file and what it lacks, and offered to complete it. True when the opening may go
// on: nothing was missing, or it has been added.
bool completaSiLoAcepta(store::Sesion& s, const QString& fichero, DatabaseKind kind) {
    std::vector<IndiceQueFalta> faltan;
    for (const IndiceQueFalta& falta : faltasDe(*s.MiBD, kind).indices)
        if (!esIndiceDeAvisos(falta)) faltan.push_back(falta);
    if (faltan.empty()) return true;
    QStringList nombres;
    for (const IndiceQueFalta& falta : faltan) nombres << falta.tabla->name + '.' + falta.indice->name;
    const QString texto =
        QStringLiteral(
            "La base de datos %1 de la empresa %2 quedó a medio crear: le faltan los índices %3.\n\n"
            "Sus datos se conservan. ¿Desea completarla ahora?")
            .arg(fichero, s.empresa().codigo, nombres.join(QStringLiteral(", ")));
    if (!s.avisos || s.avisos->mensaje(texto, forms::vbYesNo + forms::vbExclamation) != forms::vbYes)
        return false;
    anadeIndices(s, *s.MiBD, faltan);
    return true;
}

} // namespace

void AbreFicherosEmpresa(store::Sesion& s) {
    vaciaRanurasEmpresa(s);
    Reparaciones reparaciones;
    reparaciones.creaTabla = [&s](int ranura) {
        if (!baseEsDeLaRanura(s, ranura)) rt::raise(kTableNotFound);
        CreaTablaEmpresa(s, ranura);
        if (ranura == ranuras::Nomina) mueveNominasAntiguas(s);
    };
    reparaciones.reabreBase = [&s](int ranura) {
        const TableSchema* tabla = tableForSlot(ranura);
        return abreBaseDatos(s, s.MiBD, ficheroDe(s, tabla->kind)) != Apertura::Fallida;
    };
    reparaciones.reparaIndice = [&s](int ranura) { return reparaIndiceAvisos(s, ranura); };
    try {
        for (DatabaseKind kind : {DatabaseKind::Company, DatabaseKind::CompanyYear, DatabaseKind::Documents,
                                  DatabaseKind::YearReference}) {
            if (abreBaseEmpresa(s, s.MiBD, ficheroDe(s, kind)) == Apertura::Fallida) return;
            if (!completaSiLoAcepta(s, ficheroDe(s, kind), kind)) return;
            for (const SlotOpening& tabla : companyOpeningOrder(kind))
                if (!abreEnRanura(s, s.MiBD, tabla, reparaciones)) return;
            dao::DBEngine::Idle(dao::dbFreeLocks);
        }
    } catch (const rt::Error& e) {
        s.muestraError(e);
    }
}

} // namespace schema
