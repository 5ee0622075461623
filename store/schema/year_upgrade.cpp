#include "store/schema/year_upgrade.h"

#include "store/schema/database_files.h"
#include "store/schema/database_opening.h"
#include "store/schema/slot_opening.h"
#include "store/schema/table_copy.h"
#include "store/schema/template_files.h"

namespace schema {

namespace {

// The reference tables of the year: open (once more after a creation), then filled when empty.
bool rellenaTablasDelAnio(store::Sesion& s) {
    const QString fichero = databaseFileName(DatabaseKind::YearReference, QString(), s.AnioTrabajo);
    const QString plantilla = templateFileName(s.AnioTrabajo);
    for (const SlotOpening& tabla : yearReferenceTables()) {
        if (!AbreTabla(s, tabla.slot, fichero, s.MiBD, tabla.table, tabla.index) &&
            !AbreTabla(s, tabla.slot, fichero, s.MiBD, tabla.table, tabla.index))
            return false;
        if (s.MiT[tabla.slot]->RecordCount() > 0 || ficheroEnDatos(s.RutaDatos, plantilla).isEmpty())
            continue;
        if (abreBaseDatos(s, s.BDAuxiliar, kCommonTemplateFile) == Apertura::Fallida) return false;
        CopiaTabla(s, s.BDAuxiliar, plantilla, s.MiBD, fichero, tabla.table, tabla.index);
    }
    return true;
}

} // namespace

void ActualizaBaseAnual(store::Sesion& s) {
    vaciaRanurasEmpresa(s);
    try {
        if (!rellenaTablasDelAnio(s)) return;
        const store::EmpresaActiva e = s.empresa();
        for (DatabaseKind kind : {DatabaseKind::Company, DatabaseKind::CompanyYear, DatabaseKind::Documents,
                                  DatabaseKind::YearReference}) {
            if (abreBaseEmpresa(s, s.MiBD, databaseFileName(kind, e.codigo, e.anio)) == Apertura::Fallida)
                return;
            for (const SlotOpening& tabla : yearUpgradeOrder(kind)) {
                s.MiT[tabla.slot] = s.MiBD->OpenRecordset(tabla.table, dao::dbOpenTable);
                if (!tabla.index.isEmpty()) s.MiT[tabla.slot]->setIndex(tabla.index);
            }
        }
        dao::DBEngine::Idle(dao::dbFreeLocks);
    } catch (const rt::Error&) {
        // Ends here without a message; the opening of the company databases that follows mends and opens.
    }
}

} // namespace schema
