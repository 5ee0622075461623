#include "contracts/aprenz/mcon85.h"

namespace aprenz {

const mudral::ModelSpec& MCON85() {
    static const mudral::ModelSpec modelo{
        .nombre = "MCON85",
        .layout = "mcon85",
        .titulo = "Contrato de trabajo para la formación",
        .tabla = ranuras::CON850200,
        .cajas = 80,
        .campos = {{1, 80, 0}},
        // The employment office takes 35 characters of its field of 75; a longer text kept shows whole.
        .estrechas = {{66, 35}},
        .paginas = {{1, 35}, {36, 66}, {67, 80}},
        .rotulosDePantalla = {5, 6, 7},
        .primeraClausula = 67,
        .ultimaClausula = 76,
        .relleno = mudral::RellenoComun,
        .topeDesplazamiento = 200,
        .ultimoCampoDeslizamiento = 80,
        .bajaCajaDeArriba = true,
        .grabar = mudral::LugarGrabar::ComoEnElDiseno,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = true,
        .contextoAyuda = 60001,
        .trabajadorPorConsulta = true,
        .nombreApellidosPrimero = true,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {26},
        .numeros = {mudral::numeroFiscal(34, "de quien asiste al trabajador"),
                    mudral::numeroFiscal(37, "del centro de formación")},
    };
    return modelo;
}

} // namespace aprenz
