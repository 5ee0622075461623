#pragma once

#include "store/schema/slot_map.h"
#include "store/session/sesion.h"

#include <functional>

namespace schema {

// A repair makes one more attempt worthwhile; a table still failing after this many is given up.
inline constexpr int kMaxReparaciones = 2;

// What an opener does about the errors it knows how to mend, for the slot being opened.
struct Reparaciones {
    std::function<void(int ranura)> creaTabla;    // 3011: the table is missing from its file
    std::function<bool(int ranura)> reabreBase;   // 3420: the handle lost its database; false ends
    std::function<bool(int ranura)> reparaIndice; // 3015: false ends silently
    bool otrosErroresEnSilencio = false;          // any other error ends without the error box
};

// Opens a table-type recordset of the table on the handle into its slot and sets its index (none when the
// index name is empty), mending what the repairs know, each at most kMaxReparaciones times. False when
// the opener must end; the slot then holds whatever the failed step left in it.
bool abreEnRanura(store::Sesion& s, store::BaseDatos& base, const SlotOpening& tabla,
                  const Reparaciones& reparaciones);

// Empties the slots of the four company-side databases, so that a failed opening never leaves another
// company's tables in them.
void vaciaRanurasEmpresa(store::Sesion& s);

} // namespace schema
