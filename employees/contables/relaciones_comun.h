#pragma once

#include "employees/contables/informe.h"
#include "employees/contables/moneda.h"

// What the relations with amounts share: the currency of the run, the key their records are filed under and
// the amounts flagged with their currency.
namespace obrant::contables {

// The currency chosen, converting as `conversion` says; none when the rate it needs is missing.
std::optional<Moneda> MonedaInforme(const store::Sesion& sesion, const Eleccion& e, Moneda::Conversion conversion,
                                    Moneda::Codigo codigo = Moneda::Codigo::Cinco);

// Whether the record is filed under the key of the opening window: its field 0 (or the one named).
bool DeLaClave(dao::Recordset& tabla, const QString& clave, const char* campo = "campo0");

// The text of an amount field in the display currency, converted by the record's flag (field 9).
QString ImporteMarcado(const Moneda& moneda, dao::Recordset& tabla, const char* campo);

} // namespace obrant::contables
