#include "contracts/mudral/mcon11c.h"

namespace mudral {

const ModelSpec& MCON11c() {
    static const ModelSpec modelo{
        .nombre = "MCON11c",
        .layout = "mcon11c",
        .titulo =
            "Comunicación de conversión de contrato temporal a tiempo parcial en contrato indefinido de "
            "trabajos fijos discontinuos",
        .tabla = ranuras::CON11c0200,
        .cajas = 78,
        .campos = {{1, 78, 0}},
        // The collective agreement takes 45 characters of its field of 55.
        .estrechas = {{63, 45}},
        .paginas = {{1, 31}, {32, 64}, {65, 78}},
        .rotulosDePantalla = {6, 7, 8},
        .primeraClausula = 65,
        .ultimaClausula = 74,
        .relleno = RellenoComun,
        .topeDesplazamiento = 200,
        .ultimoCampoDeslizamiento = 78,
        .bajaCajaDeArriba = true,
        .grabar = LugarGrabar::TrasLaUltimaCaja,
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
