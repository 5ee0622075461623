/*
 * One pass notes the last match of each kind; the order of the returns then sets their precedence.
 */
#include "general/core/eleccion_impresora.h"

#include "platform/runtime/text.h"

namespace general {

int eligeEntrada(const QStringList& entradas, const QString& enUso, const QString& guardada) {
    const QString buscada = rt::RTrim(guardada);
    int actual = -1;
    int almacenada = -1;
    for (int i = 0; i < entradas.size(); ++i) {
        // A stored name that is also in use lands here and is still returned, through actual.
        if (entradas[i] == enUso)
            actual = i;
        else if (entradas[i] == buscada)
            almacenada = i;
    }
    if (almacenada >= 0) return almacenada;
    if (actual >= 0) return actual;
    return entradas.isEmpty() ? -1 : 0;
}

} // namespace general
