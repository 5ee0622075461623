/*
 * Describes the window of the epígrafes as data: a three-digit key, a description and two
 * percentages, with the messages, the help texts and the printed list. The description is built
 * once, at the first call, and shared by reference from then on.
 */
#include "masters/fichas.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"

namespace basteo {

const FichaMaestra& FichaEpigrafes() {
    namespace E = campos::Epigrafes;
    // The listing's fields and columns match position by position, not in the order of the boxes:
    // campo1 is printed first under "Descripción" and campo0 second. A field added to one list
    // needs its column at the same place in the other.
    static const FichaMaestra ficha{
        .nombre = "MEpigrafes",
        .layout = "m_epigrafes",
        .titulo = "Fichero de Epígrafes",
        .contextoAyuda = 20007,
        .ranura = ranuras::Epigrafes,
        .ayudaGrabar = " Graba epígrafe ",
        .ayudaBorrar = " Borra epígrafe ",
        .ayudaPendientes = " Relación de epígrafes ",
        // The two rates are kept as typed: the calculation reads them with their decimal comma.
        .cajas = {{E::campo0},
                  {E::campo1},
                  {E::campo2, {}, general::Porcentaje},
                  {E::campo3, {}, general::Porcentaje}},
        .mascaraClave = "000;; ",
        .faltaClave = "Es preciso introducir el Nº de Epígrafe",
        .faltaDescripcion = "Es preciso introducir la Descripción",
        .navegacion = Navegacion::DesdeActual,
        .indiceAlDejar = false,
        .copia = CopiaConsulta::CargaEpigrafe,
        .camposListado = {E::campo1, E::campo0, E::campo2, E::campo3},
        .columnas = {{"Descripción", 0, 500},
                     {"Nº de Epígrafe", 1, 1300},
                     {"I.L.T.", 1, 900},
                     {"I.M.S.", 1, 900}},
        .tituloListado = "Listados de Epígrafes",
    };
    return ficha;
}

} // namespace basteo
