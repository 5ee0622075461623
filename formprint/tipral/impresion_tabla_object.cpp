/*
 * Prints a page window with the module's shared session, printer and font, so successive calls
 * through different objects continue the same state.
 */
#include "formprint/tipral/impresion_tabla_object.h"

#include "contracts/impr_contrato/modelo_ventana.h"
#include "formprint/paginas/pagina_oficial.h"
#include "formprint/tipral/modulo_tipral.h"

namespace tipral {

void ImpresionTablaObject::ImpTab(forms::Ventana& Modelo, std::int16_t& NumTabla) {
    (void)NumTabla;
    LibreriaImprimir& modulo = moduloTipral();
    // The qualified name is needed: a plain ImpTab would find this member instead of the free
    // function.
    tipral::ImpTab(modulo.sesion, modulo.impresora(), modulo.fuente, mudral::ModeloVentana(Modelo));
}

} // namespace tipral
