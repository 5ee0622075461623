/*
 * Cuts a fixed-width list line into the worker's code and composed name, taking the column
 * positions from the field widths in the schema.
 */
#include "contracts/modelo/linea_trabajador.h"

#include "store/schema/campos.h"

#include "general/core/compone_nombre.h"

namespace mudral {
namespace {

namespace F = campos::TrabajadoresFijo;

constexpr int Separacion = 2;

} // namespace

TrabajadorElegido trabajadorDeLinea(const QString& linea) {
    // If the code were 5 wide, the first surname would start at 5 + 2 = 7. A changed field width
    // moves each later column.
    constexpr int apellido1 = F::campo0.ancho + Separacion;
    constexpr int apellido2 = apellido1 + F::campo1.ancho + Separacion;
    constexpr int nombre = apellido2 + F::campo2.ancho + Separacion;
    QString primero = linea.mid(apellido1, F::campo1.ancho);
    QString segundo = linea.mid(apellido2, F::campo2.ancho);
    QString propio = linea.mid(nombre, F::campo3.ancho);
    return {linea.left(F::campo0.ancho), general::ComponeNombre(primero, segundo, propio)};
}

} // namespace mudral
