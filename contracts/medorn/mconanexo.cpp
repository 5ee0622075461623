/*
 * Holds the annex as data, with no behaviour of its own: the shared contract window is built over
 * this record and works by its values. The record is made at the first call and the same object is
 * returned afterwards, so its address can be kept, as the library's list of models does.
 */
#include "contracts/medorn/mconanexo.h"

namespace medorn {

// The box count, the campos range and the page range all end at 18 and must change together.
const mudral::ModelSpec& MCONANEXO() {
    static const mudral::ModelSpec modelo{
        .nombre = "MCONANEXO",
        .layout = "mconanexo",
        .titulo = "Anexo al contrato de trabajo a tiempo parcial sobre horas complementarias",
        .tabla = ranuras::CONANEXO,
        .cajas = 18,
        .campos = {{1, 18, 0}},
        .estrechas = {},
        .paginas = {{1, 18}},
        .rotulosDePantalla = {6, 7, 8},
        .primeraClausula = 0,
        .ultimaClausula = 0,
        .relleno = {},
        .topeDesplazamiento = 200,
        // Beyond the last box: no box glides the document to its foot.
        .ultimoCampoDeslizamiento = 70,
        .bajaCajaDeArriba = true,
        .grabar = mudral::LugarGrabar::ComoEnElDiseno,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = true,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = false,
        .contextoAyuda = 60001,
        .marco = "ventana_contrato_anexo",
        .sinRelleno = true,
        .borrarCallaSinContrato = true,
    };
    return modelo;
}

} // namespace medorn
