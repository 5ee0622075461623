#include "documents/escrivo/mprorro.h"

namespace escrivo {

const mudral::ModelSpec& MPRORRO() {
    static const mudral::ModelSpec modelo{
        .nombre = "MPRORRO",
        .layout = "mprorro",
        .titulo = "Comunicación de prórroga de contrato",
        .tabla = ranuras::MPRO1098,
        .cajas = 45,
        .campos = {{1, 45, 0}},
        // The registration's date and number take 8 and 12 characters of their fields of 22 and 23.
        .estrechas = {{39, 8}, {40, 12}},
        .paginas = {{1, 30}, {31, 45}},
        // 4, 5 and 19 to 21 stand empty so that the printer finds every number.
        .rotulosDePantalla = {4, 5, 7, 8, 9, 19, 20, 21},
        .primeraClausula = 0,
        .ultimaClausula = 0,
        .relleno = mudral::RellenoComun,
        .topeDesplazamiento = 200,
        .ultimoCampoDeslizamiento = 45,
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
        .otrasFechas = {26},
        // The date of signing at the foot: day, month and the year after "de 20".
        .fechasEnPartes = {{43, 44, 45}},
    };
    return modelo;
}

} // namespace escrivo
