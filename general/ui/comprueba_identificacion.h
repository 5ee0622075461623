#pragma once

#include <QString>

namespace forms {
class Control;
}

// The checks of a tax number and of a social-security number as their boxes are left: a number whose check
// characters are not the ones its digits give is told with the number it would be, and the user asked
// "¿Desea corregirlo?": Sí writes that number into the box, No keeps the one typed.
namespace general {

// The tax number in `caja`, judged when the document type `tipo` is a tax number's, "1" N.I.F., "6" N.I.E. or
// "9" C.I.F. (a passport or a residence card is not): a NIF or NIE by its letter, a CIF by its control
// character, whichever of them the number is.
void CompruebaNumeroFiscal(forms::Control& caja, const QString& tipo);

// A social-security number in three boxes, province, number and control digits, judged once the three hold
// something; `deQue` names it in the message ("del número de afiliación", "de la cuenta de cotización").
void CompruebaDigitosSeguridadSocial(forms::Control& provincia, forms::Control& numero,
                                     forms::Control& digitos, const QString& deQue);

} // namespace general
