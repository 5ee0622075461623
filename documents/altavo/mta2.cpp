#include "documents/altavo/mta2.h"

namespace altavo {

const mudral::ModelSpec& MTA2() {
    static const mudral::ModelSpec modelo{
        .nombre = "MTA2",
        .layout = "mta2",
        .titulo = "Modelo   T.A.2.",
        .tabla = ranuras::Mta2,
        .cajas = 72,
        .campos = {},
        .estrechas = {},
        .paginas = {{11, 72}},
        .rotulosDePantalla = {},
        .primeraClausula = 0,
        .ultimaClausula = 0,
        .relleno = {},
        // The page's top at the window's top: a glide to it in steps of 150 would otherwise stop 150 twips
        // down, a band of window above the page.
        .topeDesplazamiento = 0,
        .ultimoCampoDeslizamiento = 39,
        .bajaCajaDeArriba = true,
        .grabar = mudral::LugarGrabar::AntesDeLasCajas,
        // Escape closes while the worker reads as 0 or the situation or the date is blank.
        .escape = {.situacionRecortada = true, .fechaPorNumero = false},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = true,
        .contextoAyuda = 400005,
        .marco = "ventana_ta2",
        .pasoDesplazamiento = 150,
        .cajasConConsulta = {1, 2, 3, 5, 7, 8, 9, 10, 46, 49, 51},
        .guardaPrimeraCaja = false,
    };
    return modelo;
}

} // namespace altavo
