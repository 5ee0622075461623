/*
 * Searches a small fixed table for a button's name and returns the text beside it.
 */
#include "taxforms/core/tooltip_modelo.h"

#include <utility>

namespace fiscarn {

std::optional<QString> ToolTipModelo(const QString& nombreBoton) {
    static const std::pair<const char*, const char*> textos[] = {
        {"Salir", " Salir "},
        {"Calculadora", " Muestra la calculadora "},
        {"Impresora", " Impresión del modelo "},
        {"Pendientes", " Modelos pendientes de impresión "},
        {"Borrar", " Borra el periodo seleccionado "},
        {"Cancela", " Cancela las modificaciones "},
        {"Grabar", " Graba los datos del modelo "},
        {"Automatico", " Cambia el modo de calculo "},
    };
    // The names are plain ASCII and compare as Latin-1; the texts are decoded as UTF-8 because
    // some, like that of Impresora, carry accents.
    for (const auto& [nombre, texto] : textos)
        if (nombreBoton == QLatin1String(nombre)) return QString::fromUtf8(texto);
    return std::nullopt;
}

} // namespace fiscarn
