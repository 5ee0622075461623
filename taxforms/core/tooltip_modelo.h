#pragma once

#include <QString>
#include <optional>

namespace fiscarn {

// The fixed tooltip of a tax window's button by its name (exact case): " Salir " for Salir, " Impresión
// del modelo " for Impresora, and those of Calculadora, Pendientes, Borrar, Cancela, Grabar and Automatico;
// nothing for any other name.
std::optional<QString> ToolTipModelo(const QString& nombreBoton);

} // namespace fiscarn
