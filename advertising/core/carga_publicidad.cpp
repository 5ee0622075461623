/*
 * Rebuilds the banner and link tables and the link bar from the data file in one pass.
 * CargaPublicidad empties the tables, reads the last-banner record first because LeeLinea compares
 * each banner with it, and passes on the decoded lines one by one. LlenaBarra runs after the last
 * line, when the number of fixed links is final. An rt::Error on the way becomes the returned
 * text.
 */
#include "advertising/core/carga_publicidad.h"

#include "advertising/core/barra_enlaces.h"
#include "advertising/core/contador_banner.h"
#include "advertising/core/encriptacion.h"
#include "advertising/core/ficheros_publicidad.h"
#include "advertising/core/linea_publicidad.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <QFileInfo>
#include <algorithm>

namespace publicidad {
namespace {

constexpr int kLongitudUltimo = 15;

// Whether the line is valid today: a date that is no date (a blank line cut short) is no more valid than
// one out of date.
bool EnFecha(const LineaPublicidad& linea, const QDate& hoy) {
    const auto desde = FechaCampo(linea.FechaDesde);
    const auto hasta = FechaCampo(linea.FechaHasta);
    // Both limits count as valid days, and both dates must be known to exist before they are
    // compared.
    return desde && hasta && *desde <= hoy && hoy <= *hasta;
}

// Fixed links are drawn at once, but rotating links are only stored: their first image depends on
// how many fixed links the whole file holds, and the lines may come in any order.
void LeeLinea(EstadoPublicidad& estado, BarraEnlaces& barra, const LineaPublicidad& linea, const QDate& hoy) {
    DatosPublicidad& d = estado.datos;
    if (!EnFecha(linea, hoy) || !ExisteEnCarpetaBanner(estado, rt::Trim(linea.Imagen))) return;
    const QString modo = linea.Modo.toLower();
    if (linea.Clase == QLatin1String("01")) {
        if (modo == QLatin1String("f")) {
            // Fixed links beyond the bar's images have nowhere to show.
            if (d.NumEnlacesFijos >= barra.NumeroImagenesEnlace()) return;
            // The count before the increment is the image index, so the first fixed link goes to
            // image 0.
            LlenaEnlace(estado, barra, d.NumEnlacesFijos, linea);
            ++d.NumEnlacesFijos;
        } else if (modo == QLatin1String("r")) {
            d.TablaEnlaces.push_back(linea);
            ++d.NumEnlacesRotativos;
        }
        return;
    }
    if (linea.Clase != QLatin1String("02") || (modo != QLatin1String("f") && modo != QLatin1String("r")))
        return;
    const QString imagen = rt::Trim(linea.Imagen);
    if (d.HayUltimo && imagen == rt::Trim(d.UltimoBanner))
        d.PosicionUltimo = static_cast<int>(d.TablaBanners.size());
    ++(modo == QLatin1String("f") ? d.NumBannersFijos : d.NumBannersRotativos);
    d.TablaBanners.push_back(linea);
    d.HayBanners = true;
    // A picture name without a dot stays in the table as a banner but gets no counter file.
    if (!imagen.contains('.')) return;
    PreparaContador(EnCarpetaBanner(estado, FicheroContador(imagen, estado.CodigoProgramaPublicidad)), hoy);
}

// The rotating links in the images after the fixed ones, the images left over hidden, the bar at its start.
void LlenaBarra(const EstadoPublicidad& estado, BarraEnlaces& barra) {
    const DatosPublicidad& d = estado.datos;
    const int imagenes = barra.NumeroImagenesEnlace();
    // With 5 images, 2 fixed and 7 rotating links this is 4, and images 2 to 4 take entries 0 to
    // 2. With a single rotating link it is 2, and images 3 and 4 are hidden.
    const int ultima = std::min(d.NumEnlacesFijos + d.NumEnlacesRotativos - 1, imagenes - 1);
    for (int i = d.NumEnlacesFijos; i <= ultima; ++i)
        LlenaEnlace(estado, barra, i, d.TablaEnlaces[static_cast<std::size_t>(i - d.NumEnlacesFijos)]);
    for (int i = ultima + 1; i < imagenes; ++i) barra.OcultaImagen(i);
    // Set directly rather than through Botones, because CargaPublicidad sets FinVentanaEnlaces
    // only after this call.
    barra.MuestraBotones(false, d.NumEnlacesFijos + d.NumEnlacesRotativos > imagenes);
}

} // namespace

QString CargaPublicidad(EstadoPublicidad& estado, BarraEnlaces& barra) {
    DatosPublicidad& d = estado.datos;
    d.HayBanners = false;
    d.NumBannersFijos = d.NumEnlacesFijos = d.NumBannersRotativos = d.NumEnlacesRotativos = 0;
    d.TablaBanners.clear();
    d.TablaEnlaces.clear();
    // One reading of the clock gives both the start stamp and the day the lines are checked
    // against, so a load that runs past midnight keeps to one date.
    const QDateTime ahora = estado.reloj();
    d.FechaInicio = ahora.toString(QStringLiteral("ddMMyy"));
    d.HoraInicio = ahora.toString(QStringLiteral("HHmm"));
    try {
        const QString datos = EnCarpetaBanner(estado, FicheroDatos(estado.CodigoProgramaPublicidad));
        const QString ultimo = EnCarpetaBanner(estado, FicheroUltimo(estado.CodigoProgramaPublicidad));
        PonAtributosNormales(datos);
        PonAtributosNormales(ultimo);
        if (!QFileInfo(datos).isFile())
            return QStringLiteral("2 no existe la ruta o el fichero de publicidad");
        d.HayUltimo = QFileInfo::exists(ultimo);
        if (d.HayUltimo)
            d.UltimoBanner = files::RecordFile(ultimo, kLongitudUltimo).read(1).field(0, kLongitudUltimo);
        const QDate hoy = ahora.date();
        for (const QString& cifrada :
             files::readLines(datos, files::CodePage::Cp1252, files::LineEnds::CrLf)) {
            const QString linea = Desencripta(cifrada, estado.Clave);
            // Tested after decoding, since a line of blanks is not blank in its scrambled form.
            if (rt::Trim(linea).isEmpty()) continue;
            LeeLinea(estado, barra, ConvierteLinea(linea), hoy);
        }
        LlenaBarra(estado, barra);
    } catch (const rt::Error& error) {
        return TextoError(error);
    }
    // The window ending at the image count is the first page, which starts at entry 0. An error
    // return leaves the former position.
    d.FinVentanaEnlaces = barra.NumeroImagenesEnlace();
    return QStringLiteral("1");
}

} // namespace publicidad
