/*
 * Keeps three keys of a fixed-length record sealed on disk and in their own fields in memory. lee
 * opens the seal and puts the keys back; graba gathers them from the record, seals them and blanks
 * their fields in a copy that goes to the file. After a good lee the seal field is blank, and
 * graba relies on that to tell keys that were cleared from keys that could not be opened. Both
 * writers run aseguraPrivado before grabaRegistro.
 */
#include "reg_claves_red.h"

#include "store/records/sellado.h"

#include "platform/files/code_page.h"
#include "platform/files/file_error.h"
#include "platform/files/path_lookup.h"
#include "platform/runtime/error.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace records::claves_red {
namespace {

// Marks the sealed keys and tells their form; a record without it holds its keys as it stands.
const QLatin1String Marca("#S1:");
// Authenticated together with the keys, so a seal made with another text does not open. Changing
// it would make the seals already on disk unreadable.
const QByteArray Contexto("NOM00997.DAT RED keys");

[[noreturn]] void clavesIlegibles() {
    throw rt::Error(70, rt::errorText(70) +
                            QStringLiteral(": no se pueden leer las claves de NOM00997.DAT. Se conservan "
                                           "como están mientras no introduzca otras"));
}

QString ruta(const QString& rutaDatos) {
    return files::findPath(rutaDatos + QLatin1String(Fichero.nombre));
}

// The record file exists and only its owner may read or write it.
void aseguraPrivado(const QString& rutaDatos) {
    const QString camino = ruta(rutaDatos);
    // O_NOFOLLOW makes a link in the last part of the path fail with ELOOP instead of opening its
    // target.
    const int fd = ::open(QFile::encodeName(camino).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                          S_IRUSR | S_IWUSR);
    if (fd < 0 && errno == ELOOP) files::raiseSymbolicLink(camino);
    if (fd < 0 && errno == EISDIR) files::raiseNotAFile(camino);
    if (fd < 0) files::raiseWriteError(errno, camino);
    // The mode given to open counts only when the file is created, so an existing file is narrowed
    // here. errno is kept before close can change it.
    const int error = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 ? 0 : errno;
    ::close(fd);
    if (error != 0) files::raiseWriteError(error, camino);
}

bool sinClaves(const files::Record& registro) {
    for (const Campo& campo : Claves)
        if (!campo.lee(registro).trimmed().isEmpty()) return false;
    return true;
}

} // namespace

files::Record lee(const QString& rutaDatos, const ClaveLocal& clave) {
    files::Record registro = leeRegistro(rutaDatos, Fichero);
    const QString sellado = Sellado.lee(registro).trimmed();
    if (!sellado.startsWith(Marca)) return registro;
    const std::optional<QByteArray> secreto = clave.obten();
    if (!secreto) clavesIlegibles();
    const auto bytes = QByteArray::fromBase64Encoding(sellado.mid(Marca.size()).toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) clavesIlegibles();
    const std::optional<QByteArray> abierto = abre(*secreto, *bytes, Contexto);
    int total = 0;
    for (const Campo& campo : Claves) total += campo.ancho;
    // The fields add up to 8 + 8 + 8 = 24 bytes; any other size could not be cut back into them.
    if (!abierto || abierto->size() != total) clavesIlegibles();
    int desde = 0;
    for (const Campo& campo : Claves) {
        campo.graba(registro, files::decode(abierto->mid(desde, campo.ancho), registro.codePage()));
        desde += campo.ancho;
    }
    Sellado.graba(registro, QString());
    return registro;
}

void graba(const QString& rutaDatos, const files::Record& registro, const ClaveLocal& clave) {
    if (registro.length() < Fichero.longitud) rt::raise(5);
    files::Record enFichero(registro.bytes().left(Fichero.longitud), Fichero.longitud, registro.codePage());
    Sellado.graba(enFichero, QString());
    if (sinClaves(registro)) {
        // Keys that were never opened into this record (the seal could not be opened when it was read) are
        // not blanked by a save of the other fields: the seal the file holds stays.
        if (!Sellado.lee(registro).trimmed().isEmpty())
            Sellado.graba(enFichero, Sellado.lee(leeRegistro(rutaDatos, Fichero)));
    } else {
        QByteArray claves;
        for (const Campo& campo : Claves) {
            // Raw bytes with their padding, so that lee can cut the keys apart by width alone.
            claves += registro.bytes().mid(campo.posicion, campo.ancho);
            campo.graba(enFichero, QString());
        }
        // The key is asked for only on this branch, so a save without keys makes none. The 24
        // bytes become 12 + 24 + 16 = 52, which is 72 characters in base64 and 76 with the mark,
        // within the field's 218.
        const QByteArray sellado = sella(clave.obtenOCrea(), claves, Contexto);
        Sellado.graba(enFichero, Marca + QString::fromLatin1(sellado.toBase64()));
    }
    aseguraPrivado(rutaDatos);
    grabaRegistro(rutaDatos, Fichero, enFichero);
}

void grabaNumeroFichero(const QString& rutaDatos, const QString& numero) {
    // Read with leeRegistro and not lee, so the seal passes through as it is and no key is needed.
    files::Record registro = leeRegistro(rutaDatos, Fichero);
    NumeroFichero.graba(registro, numero);
    aseguraPrivado(rutaDatos);
    grabaRegistro(rutaDatos, Fichero, registro);
}

} // namespace records::claves_red
