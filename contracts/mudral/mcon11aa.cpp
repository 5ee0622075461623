#include "contracts/mudral/mcon11aa.h"

namespace mudral {

const ModelSpec& MCON11aa() {
    static const ModelSpec modelo{
        .nombre = "MCON11aa",
        .layout = "mcon11aa",
        .titulo =
            "Comunicación de conversión en indefinido del contrato temporal de trabajadores minusválidos",
        .tabla = ranuras::CON11aa0200,
        .cajas = 89,
        // Every box in the field before it, the tenth clause line (box 85) included.
        .campos = {{1, 89, 0}},
        // The temporary contract converted takes 40 characters of its field of 50, the daily schedule 47
        // of 54.
        .estrechas = {{36, 40}, {62, 47}},
        .paginas = {{1, 31}, {32, 75}, {76, 89}},
        .rotulosDePantalla = {6, 7, 8},
        .primeraClausula = 76,
        .ultimaClausula = 85,
        .relleno = RellenoComun,
        .topeDesplazamiento = 0,
        .ultimoCampoDeslizamiento = 89,
        .bajaCajaDeArriba = false,
        .grabar = LugarGrabar::AntesDeLasCajas,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = true,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = true,
        .contextoAyuda = 60001,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {26},
        .numeros = {mudral::numeroFiscal(30, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace mudral
