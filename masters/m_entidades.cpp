/*
 * Builds the fixed description of the accident-insurance entities' window and hands the same
 * object to every caller. The window has two boxes, the key and the name, and a message for each
 * when it is missing.
 */
#include "masters/fichas.h"

#include "store/schema/campos.h"

namespace basteo {

const FichaMaestra& FichaEntidades() {
    namespace E = campos::EntidadesACC;
    // A static local is constructed at the first call and kept until the program ends, so the
    // reference returned stays valid for whoever holds it.
    static const FichaMaestra ficha{
        .nombre = "MEntidades",
        .layout = "m_entidades",
        .titulo = "Entidades Accidente de Trabajo",
        .contextoAyuda = 20015,
        .ranura = ranuras::EntidadesACC,
        .ayudaGrabar = " Graba entidad ",
        .ayudaBorrar = " Borra entidad ",
        .ayudaPendientes = " Relación de entidades ",
        .cajas = {{E::campo0}, {E::campo1}},
        .mascaraClave = "0000;; ",
        .faltaClave = "Es preciso introducir la Clave de la Entidad",
        .faltaDescripcion = "Es preciso introducir el Nombre de la Entidad",
        .navegacion = Navegacion::DesdeActual,
        .indiceAlDejar = false,
        .copia = CopiaConsulta::AsignaEntidad,
        .camposListado = {E::campo1, E::campo0},
        .columnas = {{"Nombre", 0, 500}, {"Clave de la Entidad", 1, 1500}},
        .tituloListado = "Listados de Entidades de Accidente de Trabajo",
    };
    return ficha;
}

} // namespace basteo
