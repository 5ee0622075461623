#include "contracts/plazen/mcon14.h"

namespace plazen {

const mudral::ModelSpec& MCON14() {
    static const mudral::ModelSpec modelo{
        .nombre = "MCON14",
        .layout = "mcon14",
        .titulo = "Contrato de trabajo de duración determinada a tiempo completo",
        .tabla = ranuras::CON140200,
        .cajas = 72,
        .campos = {{1, 72, 0}},
        .estrechas = {},
        .paginas = {{1, 31}, {32, 58}, {59, 72}},
        .rotulosDePantalla = {6, 7, 8},
        .primeraClausula = 59,
        .ultimaClausula = 68,
        .relleno = mudral::RellenoComun,
        .topeDesplazamiento = 200,
        // From box 60 on, not only the last box, the document glides to its bottom.
        .ultimoCampoDeslizamiento = 60,
        .bajaCajaDeArriba = true,
        .grabar = mudral::LugarGrabar::AntesDeLasCajas,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = true,
        .contextoAyuda = 60001,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {26},
        .numeros = {mudral::numeroFiscal(30, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace plazen
