/*
 * Describes model 21 as plain data: its boxes, pages, clause lines, the boxes filled from company
 * and worker data, and how its window behaves. The description is a function-local static, built
 * on the first call and handed out by reference from then on.
 */
#include "contracts/perlant/mcon21.h"

namespace perlant {

using namespace mudral;

const ModelSpec& MCON21() {
    // Box numbers tie these members together, so renumbering a box means changing them all. The
    // pages run on without a gap, 1 to 35, 36 to 49 and 50 to 63, and end at the box count.
    // Clauses 50 to 59, both ends included, are ten lines on the last page. Box 30 is both the
    // birth date to fill and a text date.
    static const ModelSpec modelo{
        .nombre = "MCON21",
        .layout = "mcon21",
        .titulo = "Contrato de trabajo para el fomento de la contratación indefinida (Ley 63/97)",
        .tabla = ranuras::CON210200,
        .cajas = 63,
        .campos = {{1, 63, 0}},
        // The holidays take 30 characters of their field of 40.
        .estrechas = {{47, 30}},
        .paginas = {{1, 35}, {36, 49}, {50, 63}},
        .rotulosDePantalla = {7, 8, 9},
        .primeraClausula = 50,
        .ultimaClausula = 59,
        .relleno = {.cuentaCotizacion = 8,
                    .representante = 11,
                    .dniRepresentante = 12,
                    .cargoRepresentante = 13,
                    .actividad = 16,
                    .razonSocial = 14,
                    .cifEmpresa = 15,
                    .domicilioSocial = 18,
                    .localidadEmpresa = 19,
                    .postalEmpresa = 20,
                    .domicilioCentro = 22,
                    .localidadCentro = 23,
                    .postalCentro = 24,
                    .nombreTrabajador = 26,
                    .afiliacion = 27,
                    .nacimiento = 30,
                    .dniTrabajador = 31,
                    .domicilioTrabajador = 32},
        .topeDesplazamiento = 200,
        .ultimoCampoDeslizamiento = 63,
        .bajaCajaDeArriba = true,
        .grabar = LugarGrabar::ComoEnElDiseno,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = true,
        .contextoAyuda = 60001,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {30, 42},
        .numeros = {numeroFiscal(34, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace perlant
