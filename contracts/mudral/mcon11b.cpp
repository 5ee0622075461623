#include "contracts/mudral/mcon11b.h"

namespace mudral {

const ModelSpec& MCON11b() {
    static const ModelSpec modelo{
        .nombre = "MCON11b",
        .layout = "mcon11b",
        .titulo = "Comunicación de conversión de contrato temporal en contrato indefinido sin bonificación",
        .tabla = ranuras::CON11b0200,
        .cajas = 84,
        .campos = {{1, 84, 0}},
        .estrechas = {},
        .paginas = {{1, 31}, {32, 70}, {71, 84}},
        .rotulosDePantalla = {7, 8, 9},
        .primeraClausula = 71,
        .ultimaClausula = 80,
        .relleno = RellenoComun,
        .topeDesplazamiento = 200,
        .ultimoCampoDeslizamiento = 84,
        .bajaCajaDeArriba = true,
        .grabar = LugarGrabar::TrasLaUltimaCaja,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = true,
        .ordenConRaton = false,
        .ayudaClausulasAlPasar = true,
        .contextoAyuda = 60001,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {26, 33},
        .numeros = {mudral::numeroFiscal(30, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace mudral
