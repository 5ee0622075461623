/*
 * Describes contract model 95 as data: its table, boxes, pages and clauses, and the box that
 * receives each company, centre and worker value.
 */
#include "contracts/aprenz/mcon95.h"

namespace aprenz {

const mudral::ModelSpec& MCON95() {
    // Built at the first call and kept, so references and pointers to it stay valid. The box
    // numbers depend on one another: the pages 1-43, 44-90 and 91-104 cover the 104 boxes without
    // gaps, and clauses 91-100 lie on the last page. A box added or moved has to be followed
    // through these ranges, and box 29 appears both as birth date and among the text dates.
    static const mudral::ModelSpec modelo{
        .nombre = "MCON95",
        .layout = "mcon95",
        .titulo = "Contrato de trabajo para trabajadores desempleados",
        .tabla = ranuras::CON950200,
        .cajas = 104,
        .campos = {{1, 104, 0}},
        .estrechas = {},
        .paginas = {{1, 43}, {44, 90}, {91, 104}},
        .rotulosDePantalla = {7, 8, 9},
        .primeraClausula = 91,
        .ultimaClausula = 100,
        .relleno = {.cuentaCotizacion = 4,
                    .representante = 10,
                    .dniRepresentante = 11,
                    .cargoRepresentante = 12,
                    .actividad = 15,
                    .razonSocial = 13,
                    .cifEmpresa = 14,
                    .domicilioSocial = 17,
                    .localidadEmpresa = 18,
                    .postalEmpresa = 19,
                    .domicilioCentro = 21,
                    .localidadCentro = 22,
                    .postalCentro = 23,
                    .nombreTrabajador = 25,
                    .afiliacion = 26,
                    .nacimiento = 29,
                    .dniTrabajador = 30,
                    .domicilioTrabajador = 31},
        .topeDesplazamiento = 200,
        .ultimoCampoDeslizamiento = 104,
        .bajaCajaDeArriba = true,
        .grabar = mudral::LugarGrabar::ComoEnElDiseno,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = true,
        .contextoAyuda = 60001,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {29},
        .numeros = {mudral::numeroFiscal(33, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace aprenz
