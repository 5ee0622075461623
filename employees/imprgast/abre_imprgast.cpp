/*
 * Builds the dialog as a local and runs it modally, so it is destroyed on return.
 */
#include "employees/imprgast/abre_imprgast.h"

#include "employees/imprgast/imprgast.h"

#include "platform/forms/modal.h"

namespace obrant {

void AbreImprgast(const forms::Ventana& llamador, general::SesionLibreria& sesion) {
    Imprgast dialogo(llamador, sesion);
    forms::showModal(dialogo);
}

} // namespace obrant
