/*
 * Settles the display currency from the company's euro rate, tests whether a record belongs to a
 * key and turns a flagged amount into display text, for the reports that walk the accounting
 * tables.
 */
#include "employees/contables/relaciones_comun.h"

#include "employees/listados/comprueba_contables.h"

namespace obrant::contables {

std::optional<Moneda> MonedaInforme(const store::Sesion& sesion, const Eleccion& e, Moneda::Conversion conversion,
                                    Moneda::Codigo codigo) {
    return Moneda::Elige(e.euros, sesion.empresa().cambioEuro, conversion, codigo);
}

bool DeLaClave(dao::Recordset& tabla, const QString& clave, const char* campo) {
    const rt::Variant valor = Campo(tabla, campo);
    // A null field matches no key, not even an empty one.
    return !valor.isNull() && valor.toString() == clave;
}

QString ImporteMarcado(const Moneda& moneda, dao::Recordset& tabla, const char* campo) {
    return moneda.Texto(moneda.Convierte(Importe(tabla, campo), listados::TextoContable(tabla, "campo9")));
}

} // namespace obrant::contables
