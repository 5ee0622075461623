#pragma once

#include "general/estado_general.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <optional>

namespace forms {
class Control;
class PictureBox;
class Ventana;
} // namespace forms

namespace general {

// Paints the caption bar: a Vertical painter on `box` with the two colours given as texts (decimal, or "&H"
// and hexadecimal digits) and the caption.
void PintaTitulo(forms::PictureBox& box, const QString& caption, const QString& startColor,
                 const QString& endColor);

// Reads an amount or code typed with a decimal comma: the first "," becomes "." and the number at the
// front is read as Val reads it (no thousands separator: "1.234,56" reads as 1.234).
double ConvierteNumero(const QString& texto);

// Sets the program and data paths and reads record 1 of IMPM1600.DAT, IMPM0999.DAT and NOM00997.DAT into
// the state. A missing record file is created empty and reads blank; a missing data folder raises 76.
void CargaConfiguracion(EstadoGeneral& estado);

// The text of a date box without its slashes, for editing as DDMMAA: "05/03/01" gives "050301".
QString QuitaBarrasFecha(const QString& texto);
QString QuitaBarrasFecha(const forms::Control& box);

// Checks the DDMMAA (or DMMAA) typed into a date box as it loses the focus and answers it as "dd/mm/yy", or
// the empty text after telling the user what is wrong and giving the box the focus back.
QString ValidaFecha(forms::Control& box);

// The date test of typed dates: day, month and year of one or two digits between "/", a month 1 to 12 and a
// day that exists in that month; years up to 29 are 20yy, later ones 19yy.
bool EsFechaCorrecta(const QString& texto);

// The key filter of amount boxes: "." becomes ",", a second "," is refused, "-" only at the start of a
// box that has none, otherwise digits and backspace. Answers 0 for a refused key.
int FiltraTeclaImporte(int keyAscii, const QString& texto, int selStart);
// The same on an amount box's key press: the key is changed in place and returned.
int FiltraTeclaImporte(int& keyAscii, const forms::Control& box);

// The text a mark box takes when toggled: "X" when it holds nothing but blanks, empty otherwise.
QString MarcaCasilla(const QString& texto);
void MarcaCasilla(forms::Control& box);

// The standard error box: the number, two blanks and the error's text, OK only, the application title.
void MuestraError(int numero);
void MuestraError(const rt::Error& error);

// The text of a database value: empty for Null.
QString QuitaNulo(const rt::Variant& valor);

// The standard tooltip of a button-bar button by its name (exact case), or nothing for a name the bar does
// not know. The delete button speaks of the category in the general-agreement window.
std::optional<QString> ToolTipEstandar(const QString& nombreBoton, const QString& nombreVentana);
// Sets a button-bar button's tooltip: the caller's text, or the standard one for its name when the text is
// empty. A `y` of 0 takes the button's top.
void AsignaToolTip(const QString& texto, float& y, forms::Control& boton, const forms::Ventana& ventana);

} // namespace general
