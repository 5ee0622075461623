/*
 * Describes the sections' window as data: a three-digit number and a description, both required,
 * with the list printed by description first. One object serves all calls.
 */
#include "masters/fichas.h"

#include "store/schema/campos.h"

namespace basteo {

const FichaMaestra& FichaSecciones() {
    namespace S = campos::Secciones;
    // Designated initializers must keep the order in which FichaMaestra declares its members, so a
    // new entry goes at its member's place, not at the end.
    static const FichaMaestra ficha{
        .nombre = "MSecciones",
        .layout = "m_secciones",
        .titulo = "Secciones",
        .contextoAyuda = 20013,
        .ranura = ranuras::Secciones,
        .ayudaGrabar = " Graba nueva sección",
        .ayudaBorrar = " Borra sección",
        .ayudaPendientes = " Relación de secciones",
        .cajas = {{S::campo0}, {S::campo1}},
        .mascaraClave = "000;; ",
        .faltaClave = "Es preciso introducir el Nº de Sección",
        .faltaDescripcion = "Es preciso introducir la Descripción",
        .navegacion = Navegacion::DesdeMarca,
        .indiceAlDejar = true,
        .copia = CopiaConsulta::CargaRegistroConsulta,
        .camposListado = {S::campo1, S::campo0},
        .columnas = {{"Descripción", 0, 500}, {"Nº de Sección", 1, 1300}},
        .tituloListado = "Listados de Secciones",
    };
    return ficha;
}

} // namespace basteo
