#include "store/schema/general_opening.h"

#include "store/schema/database_files.h"
#include "store/schema/database_opening.h"
#include "store/schema/slot_opening.h"
#include "store/schema/table_builder.h"

namespace schema {

void AbreFicherosGenerales(store::Sesion& s) {
    auto ficheroDe = [&s](int ranura) {
        return databaseFileName(tableForSlot(ranura)->kind, QString(), s.AnioTrabajo);
    };
    Reparaciones reparaciones;
    reparaciones.creaTabla = [&s, ficheroDe](int ranura) {
        if (!s.MiBE || !s.MiBE->Name().endsWith(ficheroDe(ranura), Qt::CaseInsensitive)) rt::raise(3011);
        CreaTablaGeneral(s, ranura);
    };
    reparaciones.reabreBase = [&s, ficheroDe](int ranura) {
        return abreBaseDatos(s, s.MiBE, ficheroDe(ranura)) != Apertura::Fallida;
    };
    reparaciones.otrosErroresEnSilencio = true;
    try {
        for (DatabaseKind kind : {DatabaseKind::General, DatabaseKind::TaxForms}) {
            if (abreBaseDatos(s, s.MiBE, databaseFileName(kind, QString(), s.AnioTrabajo)) ==
                Apertura::Fallida)
                return;
            for (const SlotOpening& tabla : generalOpeningOrder(kind))
                if (!abreEnRanura(s, s.MiBE, tabla, reparaciones)) return;
        }
        dao::DBEngine::Idle(dao::dbFreeLocks);
    } catch (const rt::Error&) {
        // Ends silently, as any error of this opening does; the tables opened so far stay in their slots.
    }
}

} // namespace schema
