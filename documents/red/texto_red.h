#pragma once

#include <QString>

// The field shapers of the RED affiliation message: every field of its records goes through one of them.
namespace red {

// The text cleaned for the message and made exactly `ancho` characters long: the Spanish letters as the
// message writes them (Ñ "{", ñ "|", Ç "}", ç "~", the lower-case vowels with an accent or a diaeresis
// without it, ª and º "."), blanks, the double quotation mark, "%" to "?", "A" to "Z" and "a" to "z" as they
// stand, any other character "?"; padded with blanks or cut.
QString LIMPIA(const QString& texto, int ancho);

enum class Relleno {
    CerosIzquierda = 2, // right-aligned digits, zeros on the left
    CerosDerecha = 3,   // left-aligned digits, zeros on the right
};

// The digits and points of the first `ancho` characters, made `ancho` long with zeros as `tipo` says.
QString RELLENA(const QString& texto, int ancho, Relleno tipo);

// An identity document number for the message: its first 14 characters in upper case, of which the letters
// A to Z, the digits and Ñ are kept, zeros added on the left up to 14.
QString DocumentoIdentidad(const QString& texto);

// The number the digits at the start of the text make, blanks passed over; 0 when the text does not begin
// with a digit.
long long ValorNumerico(const QString& texto);

} // namespace red
