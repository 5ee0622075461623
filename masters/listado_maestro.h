#pragma once

#include "masters/ficha_maestra.h"

#include "store/session/sesion.h"

namespace forms {
class Ventana;
}

namespace basteo {

// Empties the listing table ListadosNOM of the active company's database (kept open in the session's MiBD)
// and, when `tabla` has records, writes one row per record in the table's current order, with the fields
// `campos` of the record in the listing's first fields; the table is left after its last record. All of it
// lands or, when a write fails, none. False when the table has no record.
bool LlenaListadosNom(store::Sesion& sesion, dao::Recordset& tabla, const std::vector<schema::Campo>& campos);

// The listing grid over ListadosNOM, with its columns and title and the order options, opened by `llamador`.
void MuestraListadosNom(const store::Sesion& sesion, const std::vector<lookup::GridColumn>& columnas,
                        const QString& titulo, const forms::Ventana& llamador);

} // namespace basteo
