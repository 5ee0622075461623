#include "general/ui/filas_campo.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/control.h"

namespace general {

void EntraFecha(forms::Control& caja) {
    caja.setProp("Text", QuitaBarrasFecha(caja));
}

bool DejaFecha(forms::Control& caja) {
    if (caja.prop("Text").toString().trimmed().isEmpty()) return true;
    const QString fecha = ValidaFecha(caja);
    caja.setProp("Text", fecha);
    return !fecha.isEmpty();
}

} // namespace general
