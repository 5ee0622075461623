/*
 * Opens a table into its slot of the session, trying again after each repair made through the
 * caller's Reparaciones, and empties the company's slots. abreEnRanura sorts failures by error
 * number: a missing table, a missing index or a closed database goes to its own repair function,
 * and another error ends the opening with false.
 */
#include "store/schema/slot_opening.h"

namespace schema {

namespace {

constexpr int kTableNotFound = 3011;
constexpr int kIndexNotFound = 3015;
constexpr int kDatabaseClosed = 3420;

} // namespace

bool abreEnRanura(store::Sesion& s, store::BaseDatos& base, const SlotOpening& tabla,
                  const Reparaciones& reparaciones) {
    for (int reparaciones_hechas = 0;; ++reparaciones_hechas) {
        try {
            if (!base) rt::raise(kDatabaseClosed);
            s.MiT.at(tabla.slot) = base->OpenRecordset(tabla.table, dao::dbOpenTable);
            if (!tabla.index.isEmpty()) s.MiT[tabla.slot]->setIndex(tabla.index);
            return true;
        } catch (const rt::Error& e) {
            // With kMaxReparaciones repairs there is one attempt more than that; the failure after
            // the last repair is shown even when otrosErroresEnSilencio is set.
            if (reparaciones_hechas == kMaxReparaciones) {
                s.muestraError(e);
                return false;
            }
            switch (e.number()) {
            case kTableNotFound:
                if (!reparaciones.creaTabla) break;
                reparaciones.creaTabla(tabla.slot);
                continue;
            case kDatabaseClosed:
                if (!reparaciones.reabreBase) break;
                if (!reparaciones.reabreBase(tabla.slot)) return false;
                continue;
            case kIndexNotFound:
                if (!reparaciones.reparaIndice || !reparaciones.reparaIndice(tabla.slot)) return false;
                continue;
            default:
                break;
            }
            if (!reparaciones.otrosErroresEnSilencio) s.muestraError(e);
            return false;
        }
    }
}

// Resetting drops the session's hold on each recordset; the slots of General and TaxForms are left
// as they are.
void vaciaRanurasEmpresa(store::Sesion& s) {
    for (const SlotMapEntry& e : slotMap())
        if (e.kind != DatabaseKind::General && e.kind != DatabaseKind::TaxForms) s.MiT[e.slot].reset();
}

} // namespace schema
