/*
 * Records how the banner rotation ended when its window closes. GrabaCierre first corrects the
 * index, which GrabaUltimo needs to find the banner on show, and then writes the last-banner file
 * and the run log. Each of the two runs in its own SinAviso, so an rt::Error in the first does not
 * stop the second.
 */
#include "advertising/core/cierre_publicidad.h"

#include "advertising/core/ficheros_publicidad.h"
#include "platform/files/code_page.h"
#include "platform/files/file_steps.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "platform/runtime/error.h"

#include <QFileInfo>

namespace publicidad {
namespace {

constexpr int kLongitudUltimo = 15;

// Only rt::Error is swallowed; an exception of another type still reaches the caller.
template <typename Paso> void SinAviso(Paso&& paso) {
    try {
        paso();
    } catch (const rt::Error&) {
    }
}

void GrabaUltimo(EstadoPublicidad& estado, const QString& tag) {
    DatosPublicidad& d = estado.datos;
    const int indice = estado.rotacion.IndiceBanner;
    if (!d.HayBanners || indice < 0 || indice >= static_cast<int>(d.TablaBanners.size())) return;
    const RegistroBanner& banner = d.TablaBanners[static_cast<std::size_t>(indice)];
    const QString ruta = EnCarpetaBanner(estado, FicheroUltimo(estado.CodigoProgramaPublicidad));
    // Without this file the next load finds HayUltimo false and looks for no banner to resume at.
    if (banner.Modo.toLower() != QLatin1String("r")) {
        files::removeFile(ruta);
        return;
    }
    // With an empty tag no banner was shown, so the name already in UltimoBanner is written back.
    if (tag == QLatin1String("0") || tag == QLatin1String("1"))
        d.UltimoBanner = banner.Imagen.left(kLongitudUltimo);
    files::Record registro(kLongitudUltimo);
    registro.setField(0, kLongitudUltimo, d.UltimoBanner);
    files::RecordFile(ruta, kLongitudUltimo).write(1, registro);
}

} // namespace

// The load date starts at column 0, the load time at 8, the closing date at 12 and the closing
// time at 20.
QString LineaEjecucion(const DatosPublicidad& datos, const QDateTime& cierre) {
    return files::fixedField(datos.FechaInicio, 8, files::CodePage::Cp1252) + datos.HoraInicio +
           cierre.toString(QStringLiteral("ddMMyyyy")) + cierre.toString(QStringLiteral("HHmm"));
}

void GrabaCierre(EstadoPublicidad& estado, const QString& tag) {
    DatosPublicidad& d = estado.datos;
    EstadoRotacion& r = estado.rotacion;
    // The index names the banner to try next, so it goes back one place, wrapping at the start:
    // with 4 banners, 2 becomes 1 and 0 becomes 3. A second call with the same tag would move it
    // again.
    if (tag == QLatin1String("1") && !d.TablaBanners.empty())
        r.IndiceBanner =
            r.IndiceBanner == 0 ? static_cast<int>(d.TablaBanners.size()) - 1 : r.IndiceBanner - 1;
    SinAviso([&] { GrabaUltimo(estado, tag); });
    SinAviso([&] {
        const QString ruta = EnCarpetaBanner(estado, FicheroEjecucion(estado.CodigoProgramaPublicidad));
        files::writeLines(ruta, {LineaEjecucion(d, estado.reloj())}, files::CodePage::Cp1252,
                          files::WriteMode::Append);
    });
}

} // namespace publicidad
