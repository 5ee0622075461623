#include "contracts/mudral/mcon11.h"

namespace mudral {

const ModelSpec& MCON11() {
    static const ModelSpec modelo{
        .nombre = "MCON11",
        .layout = "mcon11",
        .titulo = "Comunicación de conversión de contrato temporal en contrato indefinido",
        .tabla = ranuras::CON110200,
        .cajas = 82,
        // Every box in the field before it, the tenth clause line (box 78) included.
        .campos = {{1, 82, 0}},
        // The employment office takes 36 characters of its field of 40.
        .estrechas = {{68, 36}},
        .paginas = {{1, 31}, {32, 68}, {69, 82}},
        .rotulosDePantalla = {7, 8, 9},
        .primeraClausula = 69,
        .ultimaClausula = 78,
        .relleno = RellenoComun,
        .topeDesplazamiento = 0,
        .ultimoCampoDeslizamiento = 82,
        .bajaCajaDeArriba = false,
        .grabar = LugarGrabar::AntesDeLasCajas,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = false,
        .borrarCallaSinFilas = true,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = false,
        .contextoAyuda = 60001,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {26},
        .numeros = {mudral::numeroFiscal(30, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace mudral
