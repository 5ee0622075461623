/*
 * Describes model 21a as plain data, built once on the first call and shared by reference. It has
 * 100 boxes over three pages, names a window frame of its own, and sets the worker query and name
 * order flags.
 */
#include "contracts/perlant/mcon21a.h"

namespace perlant {

using namespace mudral;

const ModelSpec& MCON21a() {
    // The filled boxes stand one lower than in model 21, for example the birth date in 29 and not
    // 30, but the second text date is 42 in both, so numbers can't be carried over by a fixed
    // shift. Clauses 87 to 96 are ten lines that open the last page, with boxes 97 to 100 after
    // them. The last gliding box equals the box count, so the two change together.
    static const ModelSpec modelo{
        .nombre = "MCON21a",
        .layout = "mcon21a",
        .titulo = "Contrato por tiempo indefinido del primer trabajador de un autónomo (Ley 55/99)",
        .tabla = ranuras::CON21a0200,
        .cajas = 100,
        .campos = {{1, 100, 0}},
        .estrechas = {},
        .paginas = {{1, 38}, {39, 86}, {87, 100}},
        .rotulosDePantalla = {7, 8, 9},
        .primeraClausula = 87,
        .ultimaClausula = 96,
        .relleno = {.cuentaCotizacion = 7,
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
        .ultimoCampoDeslizamiento = 100,
        .bajaCajaDeArriba = true,
        .grabar = LugarGrabar::ComoEnElDiseno,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = true,
        .contextoAyuda = 60001,
        .marco = "ventana_contrato_21a",
        .trabajadorPorConsulta = true,
        .nombreApellidosPrimero = true,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {29, 42},
        .numeros = {numeroFiscal(33, "de quien asiste al trabajador")},
    };
    return modelo;
}

} // namespace perlant
