#pragma once

#include <QString>
#include <QStringList>
#include <utility>

namespace files {
class Record;
}

namespace fiscarn {

class VentanaModelo;

// The bytes of the line, without its line end.
inline constexpr int LongitudLaser110 = 467;

// The input of the tax agency's printing program for return 110: one line of 467 bytes in the file built
// from the window's boxes as they stand, in capitals, each text field cut and padded by its bytes (a
// character the file cannot hold is one "?"). Amounts are whole, zero-filled, without sign; a negative one
// that rounds to something other than 0 has "N" in place of its first digit. Raises 6 for an amount wider
// than its field, naming its box and what it holds.
QString LineaLaser110(const VentanaModelo& ventana);

// The surnames and the first name of the name box for the line's two fields: the name in capitals with
// every character other than A to Z, a digit, "Ñ" and the blank made a blank, cut where its second word
// ends, or where its first ends when nothing follows the second; a single word (however long) gives
// everything to the first field.
std::pair<QString, QString> DivideNombre(const QString& nombre);

// The file M110 in the program folder: the line in the MS-DOS bytes of the tax files and CR LF, written
// beside its place and put there in one step; a line of other than 467 bytes is refused (5) and nothing is
// written.
void EscribeFicheroLaser(const QString& ruta, const QString& linea);

// The program's arguments after its path: the input file, then "S" to load its fonts, "A" for the copy for
// the party concerned and the printer port, each left empty when the settings do not ask for it.
QStringList ArgumentosLaser(const QString& ficheroEntrada, const files::Record& datosGenerales);

} // namespace fiscarn
