#pragma once

#include "platform/dao/dao.h"

#include <QString>
#include <vector>

// Rows of a table-type recordset found and written by their key.
namespace obrant {

// Puts the recordset on the first row whose key in the named index equals the values; false when there is
// none. The index is set only when another one is current, so that a reader seeking again and again on one
// index does not go back to the table's first row each time.
bool BuscaClave(dao::Recordset& tabla, const QString& indice, const std::vector<rt::Variant>& clave);
// BuscaClave as the windows seek, on tables they share with other terminals: the engine then lets go of
// what the seek held.
bool BuscaClaveLibre(dao::Recordset& tabla, const QString& indice, const std::vector<rt::Variant>& clave);

// Rewrites the row on which the recordset stands when `existe`, or adds a new one, with the values `pon`
// sets: one update, so the row is written whole, or, when a value is refused, left as it was.
template <class Pon> void EscribeFila(dao::Recordset& tabla, bool existe, Pon&& pon) {
    if (existe)
        tabla.Edit();
    else
        tabla.AddNew();
    try {
        pon();
        tabla.Update();
    } catch (...) {
        tabla.CancelUpdate();
        throw;
    }
}

} // namespace obrant
