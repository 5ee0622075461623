#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The fields and lines of the tax agency's files: fixed-width fields by class, and the MS-DOS bytes a line
// is written in.
namespace fiscarn {

// LIMPIACAMPO (CADENA, CLASE, LONGITUD), the field cleaning of the diskette files and of the agency programs'
// input files: brings the first `longitud` characters of `cadena` to a field of that width: class 1 keeps
// the digits and fills zeros on the left; class 2 keeps the letters A-Z and a-z, the digits, the blank, "Ñ"
// and the character of code 165 (the MS-DOS "Ñ"), each other character becoming a blank; class 3 keeps the
// letters, the digits and "Ñ" and fills zeros on the left; class 4 keeps the digits and fills blanks on the
// right.
// Another class leaves the text as it is. A text shorter than `longitud` raises 5: the writers pad first.
// Class 3's "Ñ" is written as its MS-DOS code when its line goes to bytes (ConvierteCaracteresDos). The
// diskette files' cleaning (`enyeDos` false) makes the character of code 165 a blank in class 2 too.
void FormateaCampo(QString& cadena, int clase, int longitud, bool enyeDos = true);

// A record line in the bytes of the tax files: the accented vowels, "ñ", "Ñ", "ü", "Ü", "º" and "ª" as
// their MS-DOS codes (a grave vowel as its acute twin, a capital losing its accent), every other character
// as its Windows byte ("?" for a character the Windows page lacks). One byte per character.
QByteArray ConvierteCaracteresDos(QStringView linea);

} // namespace fiscarn
