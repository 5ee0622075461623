#include "contracts/plazen/mcon02.h"

namespace plazen {

const mudral::ModelSpec& MCON02() {
    static const mudral::ModelSpec modelo{
        .nombre = "MCON02",
        .layout = "mcon02",
        .titulo = "Contrato de trabajo temporal para trabajadores minusválidos",
        .tabla = ranuras::CON020200,
        .cajas = 63,
        .campos = {{1, 63, 0}},
        // The total pay takes 15 characters of its field of 35.
        .estrechas = {{43, 15}},
        .paginas = {{1, 31}, {32, 49}, {50, 63}},
        .rotulosDePantalla = {8, 9, 10},
        .primeraClausula = 50,
        .ultimaClausula = 59,
        .relleno = mudral::RellenoComun,
        .topeDesplazamiento = 200,
        // Beyond the last box: no box glides the document to its bottom.
        .ultimoCampoDeslizamiento = 87,
        .bajaCajaDeArriba = true,
        .grabar = mudral::LugarGrabar::AntesDeLasCajas,
        // A situation of blanks only is no situation: Escape closes.
        .escape = {.situacionRecortada = true, .fechaPorNumero = true},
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
