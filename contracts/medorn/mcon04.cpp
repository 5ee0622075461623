/*
 * Describes model 04, the fixed-term part-time contract, as data. It has 88 boxes and, rather than
 * the common filling, its own map from company, centre and worker data to box numbers.
 */
#include "contracts/medorn/mcon04.h"

namespace medorn {

// Returns a reference to a single constant object, built on the first call and alive until the
// program ends, so callers may keep it.
const mudral::ModelSpec& MCON04() {
    // A change in the numbering of the boxes touches several entries at once. The pages cover 1 to
    // 88 without gaps (36, 38 and 14 boxes), clauses 75 to 84 lie on the third, and box 31 appears
    // both as nacimiento in relleno and in otrasFechas.
    static const mudral::ModelSpec modelo{
        .nombre = "MCON04",
        .layout = "mcon04",
        .titulo = "Contrato de trabajo de duración determinada a tiempo parcial",
        .tabla = ranuras::CON040200,
        .cajas = 88,
        .campos = {{1, 88, 0}},
        // The contract's first day, the gross pay and the post take fewer characters than their fields hold.
        .estrechas = {{52, 15}, {55, 20}, {69, 30}},
        .paginas = {{1, 36}, {37, 74}, {75, 88}},
        .rotulosDePantalla = {6, 7, 8},
        .primeraClausula = 75,
        .ultimaClausula = 84,
        .relleno = {.cuentaCotizacion = 9,
                    .representante = 12,
                    .dniRepresentante = 13,
                    .cargoRepresentante = 14,
                    .actividad = 17,
                    .razonSocial = 15,
                    .cifEmpresa = 16,
                    .domicilioSocial = 19,
                    .localidadEmpresa = 20,
                    .postalEmpresa = 21,
                    .domicilioCentro = 23,
                    .localidadCentro = 24,
                    .postalCentro = 25,
                    .nombreTrabajador = 27,
                    .afiliacion = 28,
                    .nacimiento = 31,
                    .dniTrabajador = 32,
                    .domicilioTrabajador = 33},
        .topeDesplazamiento = 200,
        .ultimoCampoDeslizamiento = 88,
        .bajaCajaDeArriba = true,
        .grabar = mudral::LugarGrabar::TrasLaUltimaCaja,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = false,
        .contextoAyuda = 60001,
        .marco = "ventana_contrato_04",
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {31},
        .numeros = {mudral::numeroFiscal(35, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace medorn
