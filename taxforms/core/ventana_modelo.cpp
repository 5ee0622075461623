/*
 * Cuts a text to the box's own limit before writing it; a limit of 0 writes it whole.
 */
#include "taxforms/core/ventana_modelo.h"

namespace fiscarn {

void EscribeCaja(VentanaModelo& ventana, int indice, const QString& texto) {
    const int limite = ventana.MaxLength(indice);
    ventana.SetText1(indice, limite > 0 ? texto.left(limite) : texto);
}

} // namespace fiscarn
