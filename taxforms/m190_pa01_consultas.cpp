// The summary window's lookups: the tax offices, their administrations, the companies and the street types.
#include "taxforms/m190_pa01.h"

#include "taxforms/consultas_declarante.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"

#include <QApplication>

namespace fiscarn {

void M190Pa01::Image1_Click(int indice) {
    SetMousePointer(11);
    try {
        modulo_.DevueltoConsulta.clear();
        // A company chosen starts its sheet afresh, unless its code clashed with another terminal's; leaving
        // the company box for the year box then finds the chosen company's sheet.
        if (ConsultaDeclarante(modulo_, cajas_, indice) && campo(CajaEmpresa).ForeColor() != Rojo) {
            AsignaEmpresas();
            ponTexto(CajaEjercicio, QString());
            olvidaModelo();
            LimpiaCasillas(19, Cajas);
            campo(CajaEjercicio).SetFocus();
        }
        QApplication::processEvents();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace fiscarn
