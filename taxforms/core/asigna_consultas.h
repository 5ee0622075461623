#pragma once

#include "taxforms/core/estado_fiscarn.h"
#include "taxforms/core/ventana_modelo.h"

// The assignments that copy fixed pieces of the line a lookup chose (DevueltoConsulta, positions from 1) into
// a window's boxes from `indice` on. Each shows its own errors in the standard error box (a box the window
// lacks) and returns; the boxes written before the error keep their text.
namespace fiscarn {

// A line left empty or blank changes nothing.
void AsignaCalle(EstadoFiscarn& estado, VentanaModelo& formulario, int indice);        // 18-20: street type
void AsignaTipoContrato(EstadoFiscarn& estado, VentanaModelo& formulario, int indice); // 1: contract type
// Bank 1-4, branch 7-10, check digits 13-14, number 17-26 into four boxes.
void AsignaCuentaBancaria(EstadoFiscarn& estado, VentanaModelo& formulario, int indice);
// Name 1-25 into `indice`, code 28-32 into the next box.
void AsignaAdministracion(EstadoFiscarn& estado, VentanaModelo& formulario, int indice);
// Name 1-25 into `indice`, the administration's name beside it emptied, code 28-32 into the box after.
void AsignaDelegacion(EstadoFiscarn& estado, VentanaModelo& formulario, int indice);

// Characters 1-2 into one box: a line left without a choice empties the box.
void AsignaClave(EstadoFiscarn& estado, VentanaModelo& formulario, int indice);
void AsignaSubclave(EstadoFiscarn& estado, VentanaModelo& formulario, int indice);
void AsignaSituacion(EstadoFiscarn& estado, VentanaModelo& formulario, int indice);
void AsignaDiscapacidad(EstadoFiscarn& estado, VentanaModelo& formulario, int indice);
void AsignaProvincia(EstadoFiscarn& estado, VentanaModelo& formulario, int indice);

} // namespace fiscarn
