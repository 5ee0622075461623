#pragma once

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "platform/runtime/error.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <optional>

namespace store {
class Avisos;
}
namespace forms {
class Control;
class PictureBox;
class Ventana;
} // namespace forms

// The general module's procedures that work on a window or its controls.
namespace general {

// Paints the caption bar: a Vertical painter on `box` with the two colours given as texts (decimal, or "&H"
// and hexadecimal digits) and the caption.
void PintaTitulo(forms::PictureBox& box, const QString& caption, const QString& startColor,
                 const QString& endColor);

// The text of a date box without its slashes, for editing as DDMMAA.
QString QuitaBarrasFecha(const forms::Control& box);

// Keeps what a date box holds as it is entered, which a date refused puts back.
void RecuerdaFecha(forms::Control& box);
// Tells the user the date typed is no date ("Fecha incorrecta"), puts back what the box held when it was
// entered (RecuerdaFecha) and gives it the focus back.
void RechazaFecha(forms::Control& box);
// Checks the DDMMAA (or DMMAA) typed into a date box as it loses the focus and answers it as "dd/mm/yy", or
// the empty text after telling the user what is wrong, putting back what the box held when it was entered
// (RecuerdaFecha; the text typed stays when nothing was kept) and giving the box the focus back.
QString ValidaFecha(forms::Control& box);
// The same for a birth date, which keeps its year whole: typed as DDMMAAAA or DDMMAA (DMMAAAA, DMMAA with a
// one-digit day), answered as "dd/mm/yyyy", a two-digit year taking the century that puts the birth on or
// before `tope` (AnioNacimientoConSiglo); what is no such date is told and refused as ValidaFecha refuses it
// (a wrong length names both forms).
QString ValidaFechaNacimiento(forms::Control& box, const TopeNacimiento& tope);
// The same for a date whose year is kept whole that is no birth date: a two-digit year takes the century
// of AnioConSiglo.
QString ValidaFechaConSiglo(forms::Control& box);

// Toggles a mark box between "X" and empty.
void MarcaCasilla(forms::Control& box);

// The standard error box: the number, two blanks and the error's text, OK only, the application title.
void MuestraError(int numero);
void MuestraError(const rt::Error& error);
// Where a library's session sends the errors of the database routines: the standard error box.
store::Avisos& ErroresEnCaja();

// Tells the user that a lookup has nothing to show ("No hay datos para la consulta de Delegaciones."), in
// place of a list window that would open empty or not at all.
void AvisaConsultaVacia(const QString& nombreConsulta);

// Sets a button-bar button's tooltip: the caller's text, or the standard one for its name when the text is
// empty. A `y` of 0 takes the button's top. Informar of the agreement and contribution-line windows.
void AsignaToolTip(const QString& texto, float& y, forms::Control& boton, const forms::Ventana& ventana);
// The same with the standard text given: nothing, for a button whose name has none.
void AsignaToolTip(const QString& texto, float& y, forms::Control& boton,
                   const std::optional<QString>& estandar);

} // namespace general
