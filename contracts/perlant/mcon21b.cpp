#include "contracts/perlant/mcon21b.h"

namespace perlant {

using namespace mudral;

const ModelSpec& MCON21b() {
    static const ModelSpec modelo{
        .nombre = "MCON21b",
        .layout = "mcon21b",
        .titulo = "Contrato de trabajo por tiempo indefinido a tiempo completo (Ley 55/99)",
        .tabla = ranuras::CON21b0200,
        .cajas = 75,
        .campos = {{1, 75, 0}},
        .estrechas = {},
        .paginas = {{1, 36}, {37, 61}, {62, 75}},
        .rotulosDePantalla = {6, 7, 8},
        .primeraClausula = 62,
        .ultimaClausula = 71,
        .relleno = RellenoComun,
        .topeDesplazamiento = 200,
        .ultimoCampoDeslizamiento = 75,
        .bajaCajaDeArriba = true,
        .grabar = LugarGrabar::ComoEnElDiseno,
        // Saves when the worker is not 0, the situation holds any text and the date's number is not 0.
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = true,
        .contextoAyuda = 60001,
        .marco = "ventana_contrato_21b",
        .ayudaClausulas = "",
        .situacionComoTexto = true,
        .trabajadorPorConsulta = true,
        .nombreApellidosPrimero = true,
        .teclasSegunAspecto = true,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {26, 43},
        .numeros = {numeroFiscal(30, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace perlant
