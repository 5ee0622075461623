/*
 * Encodes text lines as the bytes of a tax file and puts them on disk; the overload for lines only
 * encodes, and hands the writing to the one for bytes.
 */
#include "taxforms/core/fichero_hacienda.h"

#include "taxforms/core/campos_fichero.h"

#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"

#include <QFileInfo>

namespace fiscarn {

QByteArray BytesHacienda(const QStringList& lineas) {
    QByteArray bytes;
    // The last line gets its CR LF too; an empty list gives no bytes.
    for (const QString& linea : lineas) bytes += ConvierteCaracteresDos(linea) + QByteArrayLiteral("\r\n");
    return bytes;
}

void EscribeFicheroHacienda(const QString& ruta, const QStringList& lineas) {
    EscribeFicheroHacienda(ruta, BytesHacienda(lineas));
}

void EscribeFicheroHacienda(const QString& ruta, const QByteArray& bytes) {
    const QString destino = files::findPath(ruta);
    files::PosixFile::removeAbandoned(QFileInfo(destino).absolutePath());
    files::PosixFile fichero = files::PosixFile::createBeside(destino);
    fichero.append(bytes);
    fichero.replace(destino);
    fichero.close();
}

} // namespace fiscarn
