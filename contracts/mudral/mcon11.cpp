#include "contracts/mudral/mcon11.h"

namespace mudral {

const ModelSpec& MCON11() {
    static const ModelSpec modelo{
        .nombre = "MCON11",
        .layout = "mcon11",
        .titulo = "Comunicación de conversión de contrato temporal en contrato indefinido",
        .tabla = ranuras::CON110200,
        .cajas = 82,
        // Every box in the field before it, the tenth clause line (box 78) included.
        .campos = {{1, 82, 0}},
        // The employment office takes 36 characters of its field of 40.
        .estrechas = {{68, 36}},
        .paginas = {{1, 31}, {32, 68}, {69, 82}},
        .rotulosDePantalla = {7, 8, 9},
        .primeraClausula = 69,
        .ultimaClausula = 78,
        .relleno = {.cuentaCotizacion = 4,
                    .representante = 7,
                    .dniRepresentante = 8,
                    .cargoRepresentante = 9,
                    .actividad = 12,
                    .razonSocial = 10,
                    .cifEmpresa = 11,
                    .domicilioSocial = 14,
                    .localidadEmpresa = 15,
                    .postalEmpresa = 16,
                    .domicilioCentro = 18,
                    .localidadCentro = 19,
                    .postalCentro = 20,
                    .nombreTrabajador = 22,
                    .afiliacion = 23,
                    .nacimiento = 26,
                    .dniTrabajador = 27,
                    .domicilioTrabajador = 28},
        .topeDesplazamiento = 0,
        .ultimoCampoDeslizamiento = 82,
        .bajaCajaDeArriba = false,
        .grabar = LugarGrabar::AntesDeLasCajas,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = false,
        .borrarCallaSinFilas = true,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = false,
        .contextoAyuda = 60001,
    };
    return modelo;
}

} // namespace mudral
