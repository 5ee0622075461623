#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Record 1 of a payslip layout file holds one text of variable length: its number of characters as an
// unsigned 16-bit little-endian count, then the characters, one byte each in Windows-1252, then padding to
// the record length. Readers that open the file with a shorter record length reach the same text.
namespace rendak {

// The bytes of record 1 holding `texto`: the count and the characters, then what the record held past them
// (`anterior`, the bytes read from the start of the file), so that a text written back as it was read gives
// the same bytes; a new file (no bytes before) is padded with blanks to `longitudRegistro`. A text that
// does not fit the record raises 59.
QByteArray registroDeTexto(const QString& texto, int longitudRegistro, const QByteArray& anterior = {});

// The text of the bytes read from the start of a layout file named `fichero` (at most the record length;
// more are ignored). A file with no bytes holds the empty text, as a file created and never written does.
// A file that ends inside its count, whose count does not fit the record, or that ends before the count's
// characters is damaged: it raises 59 or 62 with a text that names the file and says what is wrong.
QString textoDeRegistro(const QByteArray& bytes, int longitudRegistro, const QString& fichero);

// The text of record 1 of the file at `ruta`; nothing when there is no such file.
std::optional<QString> leeTextoRegistro(const QString& ruta, int longitudRegistro);

// Writes `texto` as record 1 of the file at `ruta`, creating it when missing, with the padding it had; the
// file is replaced whole in one step, so a reader never sees half a layout.
void grabaTextoRegistro(const QString& ruta, int longitudRegistro, const QString& texto);

} // namespace rendak
