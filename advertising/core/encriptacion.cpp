/*
 * Scrambles and restores text with a repeating key. Encripta and Desencripta share one pass over
 * the bytes, Desplaza, and differ only in the sign of the shift. An empty key makes Desplaza read
 * the settings file through ClavePublicidad on that call.
 */
#include "advertising/core/encriptacion.h"

#include "platform/files/folders.h"
#include "platform/files/path_lookup.h"
#include "platform/files/text_file.h"
#include "platform/runtime/error.h"

namespace publicidad {
namespace {

constexpr int kModulo = 255;

// Each byte of the text shifted by `sentido` times the code of its key character.
QString Desplaza(const QString& texto, const QString& clave, int sentido) {
    // The key length is a divisor below and must not be zero; ClavePublicidad throws rather than
    // return an empty key.
    const QByteArray llave =
        files::encode(clave.isEmpty() ? ClavePublicidad() : clave, files::CodePage::Cp1252);
    QByteArray bytes = files::encode(texto, files::CodePage::Cp1252);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        int codigo = static_cast<unsigned char>(bytes[i]) +
                     sentido * static_cast<unsigned char>(llave[i % llave.size()]);
        // Byte 200 with key byte 100 gives 300, stored as 45; restoring gives -55, which comes
        // back to 200.
        if (codigo >= kModulo) codigo -= kModulo;
        if (codigo < 0) codigo += kModulo;
        bytes[i] = static_cast<char>(codigo);
    }
    return files::decode(bytes, files::CodePage::Cp1252);
}

} // namespace

QString ClavePublicidad() {
    const QString ruta = files::findPath(files::programFolder() + QString::fromLatin1(kFicheroAjustes));
    QStringList lineas;
    try {
        lineas = files::readLines(ruta, files::CodePage::Cp1252);
    } catch (const rt::Error& error) {
        // Only a missing file gets the message with its path; other errors pass on unchanged.
        if (error.number() != 53) throw;
        throw rt::Error(
            53, QStringLiteral("No se encuentra el fichero de ajustes de la publicidad %1").arg(ruta));
    }
    const QString prefijo = QStringLiteral("Clave=");
    // The first line with something after the prefix wins. The rest is not trimmed, so blanks
    // belong to the key.
    for (const QString& linea : lineas)
        if (linea.startsWith(prefijo, Qt::CaseInsensitive) && linea.size() > prefijo.size())
            return linea.mid(prefijo.size());
    throw rt::Error(5,
                    QStringLiteral("Falta la clave de la publicidad (una línea \"Clave=\") en %1").arg(ruta));
}

QString Encripta(const QString& texto, const QString& clave) {
    return Desplaza(texto, clave, 1);
}

QString Desencripta(const QString& texto, const QString& clave) {
    return Desplaza(texto, clave, -1);
}

} // namespace publicidad
