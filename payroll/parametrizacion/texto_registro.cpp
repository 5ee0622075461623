/*
 * Converts between a layout text and the bytes of record 1, and reads and writes that record in a
 * file. The two conversions work on bytes alone, and the file functions wrap them. Writing first
 * reads the record already there, so that its padding can be carried over. Reading checks the
 * count against the record and the file before any character is decoded.
 */
#include "payroll/parametrizacion/texto_registro.h"

#include "platform/files/code_page.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"
#include "platform/files/record.h"
#include "platform/files/record_file.h"
#include "platform/runtime/error.h"

#include <QFileInfo>

namespace rendak {
namespace {

constexpr int LongitudCuenta = 2;

// Being noreturn, it lets textoDeRegistro go on after each check as if the check had passed. The
// message gives the file name without its folder.
[[noreturn]] void danado(int numero, const QString& fichero, const QString& motivo) {
    throw rt::Error(numero, QStringLiteral("El fichero de parametrización %1 está dañado: %2. Vuelva a "
                                           "grabar la parametrización de nóminas de la empresa.")
                                .arg(QFileInfo(fichero).fileName(), motivo));
}

// The bytes of record 1 as the file holds them; nothing for a missing file.
std::optional<QByteArray> leeBytes(const QString& ruta, int longitudRegistro) {
    std::optional<files::PosixFile> abierto = files::PosixFile::openIfPresent(files::findPath(ruta));
    if (!abierto) return std::nullopt;
    QByteArray bytes = abierto->readAt(0, longitudRegistro);
    abierto->close();
    return bytes;
}

} // namespace

QByteArray registroDeTexto(const QString& texto, int longitudRegistro, const QByteArray& anterior) {
    // Counted in the bytes written: a character the page cannot hold is one "?" whatever its UTF-16 length.
    const QByteArray caracteres = files::encode(texto, files::CodePage::Cp1252);
    // The limit leaves out the two count bytes: a record of 1600 takes 1598 characters.
    if (caracteres.size() > longitudRegistro - LongitudCuenta) rt::raise(59);
    const auto n = static_cast<quint16>(caracteres.size());
    QByteArray bytes;
    bytes.append(char(n & 0xFF));
    bytes.append(char(n >> 8));
    bytes.append(caracteres);
    if (anterior.isEmpty()) return bytes.leftJustified(longitudRegistro, ' ');
    // Bytes past the new text are kept as they were: with 1433 characters, those from offset 1435
    // on. If the old record ends before that, nothing is added and the file stays short.
    return bytes + anterior.left(longitudRegistro).mid(bytes.size());
}

QString textoDeRegistro(const QByteArray& bytes, int longitudRegistro, const QString& fichero) {
    if (bytes.isEmpty()) return QString();
    if (bytes.size() < LongitudCuenta) danado(62, fichero, QStringLiteral("termina antes de su longitud"));
    // The casts keep a byte such as 0x99 from being taken as negative where char is signed; 0x99
    // and 0x05 then give 1433.
    const int n = static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8);
    if (n > longitudRegistro - LongitudCuenta)
        danado(59, fichero,
               QStringLiteral("dice tener %1 caracteres y su registro solo admite %2")
                   .arg(n)
                   .arg(longitudRegistro - LongitudCuenta));
    if (bytes.size() < LongitudCuenta + n)
        danado(62, fichero,
               QStringLiteral("dice tener %1 caracteres y termina tras %2")
                   .arg(n)
                   .arg(std::min<qsizetype>(bytes.size(), longitudRegistro) - LongitudCuenta));
    // The checks above ensure that these n bytes exist, which sliced requires.
    return files::decode(QByteArrayView(bytes).sliced(LongitudCuenta, n), files::CodePage::Cp1252);
}

std::optional<QString> leeTextoRegistro(const QString& ruta, int longitudRegistro) {
    const std::optional<QByteArray> bytes = leeBytes(ruta, longitudRegistro);
    if (!bytes) return std::nullopt;
    // The path is looked up again so that an error names the file as it was found.
    return textoDeRegistro(*bytes, longitudRegistro, files::findPath(ruta));
}

void grabaTextoRegistro(const QString& ruta, int longitudRegistro, const QString& texto) {
    const QByteArray bytes =
        registroDeTexto(texto, longitudRegistro, leeBytes(ruta, longitudRegistro).value_or(QByteArray()));
    files::RecordFile(ruta, longitudRegistro).write(1, files::Record(bytes, int(bytes.size())));
}

} // namespace rendak
