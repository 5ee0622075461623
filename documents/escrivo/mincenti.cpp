#include "documents/escrivo/mincenti.h"

namespace escrivo {

const mudral::ModelSpec& MINCENTI() {
    static const mudral::ModelSpec modelo{
        .nombre = "MINCENTI",
        .layout = "mincenti",
        .titulo = "Solicitud de incentivos",
        .tabla = ranuras::MSOL0499,
        .cajas = 54,
        // Boxes 7 to 9 only keep the numbering of the boxes after them: shown nowhere and kept nowhere.
        .campos = {{1, 6, 0}, {10, 54, 6}},
        // The company's name takes 28 characters of its field of 50.
        .estrechas = {{13, 28}},
        .paginas = {{1, 36}, {37, 54}},
        // 20 to 25, 36 and 40 stand hidden so that the printer finds every number.
        .rotulosDePantalla = {7, 8, 9, 20, 21, 22, 23, 24, 25, 36, 40},
        .primeraClausula = 0,
        .ultimaClausula = 0,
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
        .ultimoCampoDeslizamiento = 54,
        .bajaCajaDeArriba = true,
        .grabar = mudral::LugarGrabar::TrasLaUltimaCaja,
        .escape = {.situacionRecortada = false, .fechaPorNumero = true},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = false,
        .contextoAyuda = 60002,
        .marco = "ventana_documento_barra_baja",
        .trabajadorPorConsulta = true,
        .nombreApellidosPrimero = true,
        .teclasSegunAspecto = true,
        // Dates kept as text: typed as DDMMAA, shown as "dd/mm/yy".
        .otrasFechas = {29},
    };
    return modelo;
}

} // namespace escrivo
