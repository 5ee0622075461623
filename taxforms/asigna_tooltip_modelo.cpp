/*
 * Hands the general tooltip routine both the caller's text and the fixed text found by the
 * control's name.
 */
#include "taxforms/asigna_tooltip_modelo.h"

#include "taxforms/core/tooltip_modelo.h"

#include "general/ui/bas_general_ventanas.h"
#include "platform/forms/control.h"

namespace fiscarn {

void AsignaToolTipModelo(const QString& texto, float& posicion, forms::Control& boton) {
    general::AsignaToolTip(texto, posicion, boton, ToolTipModelo(boton.Name()));
}

} // namespace fiscarn
