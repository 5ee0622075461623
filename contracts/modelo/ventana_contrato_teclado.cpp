// The contract window's keys in its boxes: F2 opens a box's lookup, and the focus step that dates a
// document's edit and takes the start date as typed.
#include "contracts/modelo/ventana_contrato.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/forms/events.h"
#include "platform/forms/keys.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

#include <algorithm>

namespace mudral {

void VentanaContrato::teclaEnCaja(forms::EventArgs& args) {
    const std::vector<int>& consultas = modelo_.cajasConConsulta;
    if (args.keyCode == forms::vbKeyF2 &&
        std::find(consultas.begin(), consultas.end(), args.index) != consultas.end())
        Image1_Click(args.index);
}

void VentanaContrato::fechaDeEdicion() {
    if (modelo_.tercera == TerceraCaja::FechaDeEdicion)
        ponTexto(3, rt::Format(rt::Today(), QStringLiteral("dd/mm/yy")));
}

void VentanaContrato::entra(forms::Control& caja) {
    try {
        fechaDeEdicion();
        if (guardaTabulacion(caja)) return;
        // The start date is edited as DDMMAA, the form its check reads.
        if (caja.Index() == 3 && modelo_.tercera == TerceraCaja::FechaDeInicio) general::EntraFecha(caja);
        muestraEnfocada(caja);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace mudral
