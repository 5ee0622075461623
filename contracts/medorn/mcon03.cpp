/*
 * Describes model 03 as data: its table, boxes, pages, clauses and the switches for its window's
 * behaviour. The description is built on the first call and shared by later ones.
 */
#include "contracts/medorn/mcon03.h"

namespace medorn {

// The box numbers must agree with each other: the pages split 1 to 80 without gaps (31, 35 and 14
// boxes), and clauses 67 to 76 fall within the third.
const mudral::ModelSpec& MCON03() {
    static const mudral::ModelSpec modelo{
        .nombre = "MCON03",
        .layout = "mcon03",
        .titulo = "Contrato de trabajo a tiempo parcial indefinido",
        .tabla = ranuras::CON030200,
        .cajas = 80,
        .campos = {{1, 80, 0}},
        .estrechas = {},
        .paginas = {{1, 31}, {32, 66}, {67, 80}},
        .rotulosDePantalla = {6, 7, 8},
        .primeraClausula = 67,
        .ultimaClausula = 76,
        .relleno = mudral::RellenoComun,
        .topeDesplazamiento = 200,
        .ultimoCampoDeslizamiento = 80,
        .bajaCajaDeArriba = true,
        .grabar = mudral::LugarGrabar::TrasLaUltimaCaja,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = false,
        .contextoAyuda = 60001,
        .marco = "ventana_contrato_03",
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {26},
        .numeros = {mudral::numeroFiscal(30, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace medorn
