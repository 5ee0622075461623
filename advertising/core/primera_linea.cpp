/*
 * Reads a scrambled file block by block until its first line is complete, then decodes the bytes
 * and unscrambles the text with the component's key. TextoDistribuidor checks the file first, so a
 * missing or empty one gives an empty text instead of an error.
 */
#include "advertising/core/primera_linea.h"

#include "advertising/core/encriptacion.h"
#include "advertising/core/ficheros_publicidad.h"
#include "platform/files/code_page.h"
#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QFileInfo>

namespace publicidad {

QString PrimeraLinea(const EstadoPublicidad& estado, const QString& ruta) {
    constexpr qint64 kTrozo = 4096;
    const files::PosixFile fichero(ruta, files::PosixFile::Mode::Read);
    QByteArray leido;
    for (qint64 desde = 0;; desde += kTrozo) {
        const QByteArray trozo = fichero.readAt(desde, kTrozo);
        leido += trozo;
        // The search covers all bytes read so far, since a CR may end one block and its LF begin
        // the next.
        const qsizetype fin = leido.indexOf("\r\n");
        if (fin >= 0) {
            leido.truncate(fin);
            break;
        }
        if (trozo.size() < kTrozo) break;
    }
    // A file that begins with CR LF also leaves nothing in `leido`; its size shows that it has a
    // first line, an empty one.
    if (leido.isEmpty() && fichero.size() == 0) rt::raise(62);
    return Desencripta(files::decode(leido, files::CodePage::Cp1252), estado.Clave);
}

QString TextoDistribuidor(const EstadoPublicidad& estado) {
    const QString ruta = EnCarpetaBanner(estado, FicheroDistribuidor(estado.CodigoProgramaPublicidad));
    if (!QFileInfo(ruta).isFile() || QFileInfo(ruta).size() == 0) return {};
    return PrimeraLinea(estado, ruta);
}

} // namespace publicidad
