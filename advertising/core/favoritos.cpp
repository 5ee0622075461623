/*
 * Fills the favourites bar from one scrambled file and counts link clicks in another.
 * CargarFavoritos decodes lines and cuts them into fixed columns, stopping at the first error.
 * SumarVisita goes through CuentaVisita, which scans the raw bytes instead, because it needs the
 * offset at which the changed line goes back.
 */
#include "advertising/core/favoritos.h"

#include "advertising/core/encriptacion.h"
#include "advertising/core/ficheros_publicidad.h"
#include "platform/files/code_page.h"
#include "platform/files/posix_file.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <QFileInfo>
#include <optional>

namespace publicidad {
namespace {

constexpr int kImagenesFavoritos = 5;
constexpr int kAnchoIdentificador = 20;
// The click counter stands before the line's last ten characters.
constexpr int kAnchoCuenta = 5;
constexpr int kAnchoFinal = 10;

// A field of the favourites line (positions from 0), trimmed.
QString Campo(const QString& linea, int posicion, int ancho) {
    return rt::Trim(linea.mid(posicion, ancho));
}

// The line with one click more, or nothing when it is too short to hold the counter.
std::optional<QString> ConUnaVisitaMas(const QString& linea) {
    // In a line of 100 characters the counter takes positions 85 to 89 and the ending 90 to 99.
    const qsizetype inicioCuenta = linea.size() - kAnchoFinal - kAnchoCuenta;
    if (inicioCuenta < 0) return std::nullopt;
    // The new line must be as long as the old one, since it is written over the same bytes; a
    // longer one would run into the line end.
    return linea.left(inicioCuenta) + CuentaMasUna(linea.mid(inicioCuenta, kAnchoCuenta)) +
           linea.right(kAnchoFinal);
}

void CuentaVisita(const EstadoPublicidad& estado, const QString& ruta, const QString& identificador) {
    std::optional<files::PosixFile> fichero = files::PosixFile::openIfPresent(ruta);
    if (!fichero) return;
    const QByteArray bytes = fichero->readAt(0, fichero->size());
    fichero->close();
    for (qsizetype inicio = 0; inicio < bytes.size();) {
        qsizetype fin = bytes.indexOf("\r\n", inicio);
        // A last line without CR LF runs to the end of the file, and the step past it then ends
        // the loop.
        if (fin < 0) fin = bytes.size();
        // Each line is decoded by itself because the key starts again with every line.
        const QString linea = Desencripta(
            files::decode(QByteArrayView(bytes).sliced(inicio, fin - inicio), files::CodePage::Cp1252),
            estado.Clave);
        if (rt::Trim(linea.left(kAnchoIdentificador)) == identificador) {
            // A line too short to hold its counter is not read correctly: nothing is written.
            if (const auto nueva = ConUnaVisitaMas(linea))
                files::putBytes(ruta, inicio,
                                files::encode(Encripta(*nueva, estado.Clave), files::CodePage::Cp1252));
            // The search ends at the first match, even when that line was too short to be counted.
            return;
        }
        inicio = fin + 2;
    }
}

} // namespace

QString CargarFavoritos(const EstadoPublicidad& estado, ImagenesEnlace& imagenes) {
    try {
        const QString ruta = EnCarpetaBanner(estado, FicheroFavoritos(estado.CodigoProgramaPublicidad));
        if (!QFileInfo(ruta).isFile()) return QStringLiteral("0");
        const QStringList lineas = files::readLines(ruta, files::CodePage::Cp1252, files::LineEnds::CrLf);
        // Lines after the fifth are ignored, and with fewer lines the remaining images are not
        // touched.
        for (int i = 0; i < kImagenesFavoritos && i < lineas.size(); ++i) {
            const QString linea = Desencripta(lineas[i], estado.Clave);
            const QString imagen = EnCarpetaBanner(estado, Campo(linea, 20, 50));
            // Checked before loading, so that a missing picture (53) can be told from one that
            // does not load (481).
            if (!QFileInfo(imagen).isFile()) rt::raise(53);
            if (!imagenes.CargaImagen(i, imagen)) rt::raise(481);
            imagenes.PonTextos(i, Campo(linea, 70, 250), Campo(linea, 320, 250), Campo(linea, 0, 20));
        }
    } catch (const rt::Error& error) {
        return TextoError(error);
    }
    return QStringLiteral("1");
}

// The identifier is trimmed here, as CuentaVisita compares it with a trimmed column. An rt::Error
// ends the count silently, so the caller cannot tell whether the click was recorded.
void SumarVisita(const EstadoPublicidad& estado, const QString& Identificador) {
    try {
        const QString ruta = EnCarpetaBanner(estado, FicheroVisitas(estado.CodigoProgramaPublicidad));
        ConAccesoNormal(ruta, [&] { CuentaVisita(estado, ruta, rt::Trim(Identificador)); });
    } catch (const rt::Error&) {
    }
}

} // namespace publicidad
