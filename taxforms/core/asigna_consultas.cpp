#include "taxforms/core/asigna_consultas.h"

#include "platform/runtime/text.h"

#include <initializer_list>

namespace fiscarn {
namespace {

// A piece of the line (from 1) and the box, counted from `indice`, that receives it; a piece of length 0
// empties its box.
struct Pieza {
    int caja;
    int desde;
    int largo;
};

enum class SinEleccion { NoCambia, VaciaLaCaja };

void asigna(EstadoFiscarn& estado, VentanaModelo& formulario, int indice, SinEleccion sinEleccion,
            std::initializer_list<Pieza> piezas) {
    const QString& linea = estado.DevueltoConsulta;
    if (sinEleccion == SinEleccion::NoCambia && rt::Trim(linea).isEmpty()) return;
    try {
        for (const Pieza& p : piezas)
            EscribeCaja(formulario, indice + p.caja, p.largo > 0 ? rt::Mid(linea, p.desde, p.largo) : QString());
    } catch (const rt::Error& error) {
        estado.sesion.muestraError(error);
    }
}

void asignaCodigo(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asigna(estado, formulario, indice, SinEleccion::VaciaLaCaja, {{0, 1, 2}});
}

} // namespace

void AsignaCalle(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asigna(estado, formulario, indice, SinEleccion::NoCambia, {{0, 18, 3}});
}

void AsignaTipoContrato(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asigna(estado, formulario, indice, SinEleccion::NoCambia, {{0, 1, 1}});
}

void AsignaCuentaBancaria(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asigna(estado, formulario, indice, SinEleccion::NoCambia, {{0, 1, 4}, {1, 7, 4}, {2, 13, 2}, {3, 17, 10}});
}

void AsignaAdministracion(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asigna(estado, formulario, indice, SinEleccion::NoCambia, {{0, 1, 25}, {1, 28, 5}});
}

void AsignaDelegacion(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asigna(estado, formulario, indice, SinEleccion::NoCambia, {{0, 1, 25}, {1, 0, 0}, {2, 28, 5}});
}

void AsignaClave(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asignaCodigo(estado, formulario, indice);
}

void AsignaSubclave(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asignaCodigo(estado, formulario, indice);
}

void AsignaSituacion(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asignaCodigo(estado, formulario, indice);
}

void AsignaDiscapacidad(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asignaCodigo(estado, formulario, indice);
}

void AsignaProvincia(EstadoFiscarn& estado, VentanaModelo& formulario, int indice) {
    asignaCodigo(estado, formulario, indice);
}

} // namespace fiscarn
