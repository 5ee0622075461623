/*
 * Finds boxes in the map without ever adding one, so a test that touches an index it did not set
 * up gets error 340.
 */
#include "ventana_prueba.h"

#include "platform/runtime/error.h"

namespace fiscarn::prueba {

VentanaPrueba::Caja& VentanaPrueba::caja(int indice) const {
    auto it = cajas.find(indice);
    if (it == cajas.end()) rt::raise(340);
    return const_cast<Caja&>(it->second);
}

QStringList VentanaPrueba::textos(int desde, int hasta) const {
    QStringList t;
    for (int i = desde; i <= hasta; ++i) t << caja(i).texto;
    return t;
}

} // namespace fiscarn::prueba
