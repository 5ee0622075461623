#include "store/schema/year_upgrade.h"

#include "store/schema/database_files.h"
#include "store/schema/database_opening.h"
#include "store/schema/missing_parts.h"
#include "store/schema/slot_opening.h"
#include "store/schema/table_copy.h"
#include "store/schema/template_files.h"

#include "platform/files/folder_lock.h"

namespace schema {

namespace {

// The reference tables of the year: the indexes a build cut short left out added, each table opened (once
// more after a creation), then filled from the template when empty or cut short.
bool rellenaTablasDelAnio(store::Sesion& s) {
    const QString fichero = databaseFileName(DatabaseKind::YearReference, QString(), s.AnioTrabajo);
    const QString plantilla = templateFileName(s.AnioTrabajo);
    if (abreBaseEmpresa(s, s.MiBD, fichero) == Apertura::Fallida) return false;
    completaIndices(s, *s.MiBD, DatabaseKind::YearReference);
    const bool hayPlantilla = !ficheroEnDatos(s.RutaDatos, plantilla).isEmpty();
    for (const SlotOpening& tabla : yearReferenceTables()) {
        if (!AbreTabla(s, tabla.slot, fichero, s.MiBD, tabla.table, tabla.index) &&
            !AbreTabla(s, tabla.slot, fichero, s.MiBD, tabla.table, tabla.index))
            return false;
        if (!hayPlantilla) continue;
        if (abreBaseDatos(s, s.BDAuxiliar, kCommonTemplateFile) == Apertura::Fallida) return false;
        if (!CopiaTablaGeneral(s, s.BDAuxiliar, plantilla, s.MiBD, fichero, tabla.table, tabla.index,
                               ValorCopiado::TalCual))
            return false;
    }
    return true;
}

} // namespace

void ActualizaBaseAnual(store::Sesion& s) {
    vaciaRanurasEmpresa(s);
    try {
        const files::FolderLock cerrojo(s.RutaDatos);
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
