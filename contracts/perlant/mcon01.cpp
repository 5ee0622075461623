#include "contracts/perlant/mcon01.h"

namespace perlant {

using namespace mudral;

const ModelSpec& MCON01() {
    static const ModelSpec modelo{
        .nombre = "MCON01",
        .layout = "mcon01",
        .titulo = "Contrato de trabajo ordinario por tiempo indefinido",
        .tabla = ranuras::CON010200,
        .cajas = 59,
        .campos = {{1, 59, 0}},
        // The trial period and the salary concepts take fewer characters than their fields hold.
        .estrechas = {{39, 15}, {42, 8}},
        .paginas = {{1, 31}, {32, 45}, {46, 59}},
        .rotulosDePantalla = {6, 7, 8},
        .primeraClausula = 46,
        .ultimaClausula = 55,
        .relleno = RellenoComun,
        .topeDesplazamiento = 200,
        // Beyond the last box: no box glides the document to its bottom.
        .ultimoCampoDeslizamiento = 225,
        .bajaCajaDeArriba = true,
        .grabar = LugarGrabar::TrasLaUltimaCaja,
        // Closes when the worker is 0, or the situation or the date is blank once trimmed.
        .escape = {.situacionRecortada = true, .fechaPorNumero = false},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = true,
        .contextoAyuda = 60001,
        .ayudaClausulas = "",
        .ayudaInicialSalir = "SALIR",
        .teclasSegunAspecto = true,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {26},
        .numeros = {numeroFiscal(30, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace perlant
