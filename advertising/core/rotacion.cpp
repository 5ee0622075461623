/*
 * Alternates banners and the blank picture, driven by one call of RotaPublicidad per timer tick.
 * The control's tag says which of the two stands, ContadorSegundos for how long, and
 * SiguienteBanner searches the table with BannerValido for the next entry to show. IndiceBanner
 * moves on as soon as a banner is shown, so a banner's duration comes from the entry before the
 * index and the pause after it from the entry at the index. An error in a tick, or a search that
 * finds nothing, clears HayBanners, and later ticks then do nothing.
 */
#include "advertising/core/rotacion.h"

#include "advertising/core/contador_banner.h"
#include "advertising/core/ficheros_publicidad.h"
#include "advertising/core/linea_publicidad.h"
#include "advertising/core/registro_sucesos.h"
#include "general/core/bas_general.h"
#include "platform/files/file_steps.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <QFileInfo>

namespace publicidad {
namespace {

const QString kEnPantalla = QStringLiteral("1");
const QString kEnBlanco = QStringLiteral("0");

int Entradas(const DatosPublicidad& d) {
    return static_cast<int>(d.TablaBanners.size());
}

// An entry of the table; 9 for an index outside it.
const RegistroBanner& Entrada(const DatosPublicidad& d, int indice) {
    if (indice < 0 || indice >= Entradas(d)) rt::raise(9);
    return d.TablaBanners[static_cast<std::size_t>(indice)];
}

// The entry on show: the one before IndiceBanner.
const RegistroBanner& EnPantalla(const EstadoPublicidad& estado) {
    const int indice = estado.rotacion.IndiceBanner;
    // Index 0 means that the last entry was shown and the index went back to the start. If the
    // table is empty this asks for entry -1, and Entrada raises 9.
    return Entrada(estado.datos, indice == 0 ? Entradas(estado.datos) - 1 : indice - 1);
}

double Numero(const QString& campo) {
    return general::ConvierteNumero(campo);
}

// "hh:mm:ss" as seconds; 13 when it is not.
qint64 SegundosDeEspera(const QString& espera) {
    const QStringList partes = espera.split(':');
    bool horas = false, minutos = false, segundos = false;
    if (partes.size() == 3) {
        // "00:10:00" gives 600. The parts have no upper limit, so "0:90:0" gives 5400. A part that
        // is no number adds 0 and is caught by its flag afterwards.
        const qint64 s = partes[0].toLongLong(&horas) * 3600 + partes[1].toLongLong(&minutos) * 60 +
                         partes[2].toLongLong(&segundos);
        if (horas && minutos && segundos) return s;
    }
    rt::raise(13);
}

// The selection under way lets events run; a tick that comes meanwhile waits for the next one.
class EnSeleccion {
public:
    explicit EnSeleccion(EstadoRotacion& r) : r_(r) { r_.Seleccionando = true; }
    // Clears the flag on every way out of SiguienteBanner, early returns and exceptions included;
    // left set, it would make each later tick return at once.
    ~EnSeleccion() { r_.Seleccionando = false; }
    EnSeleccion(const EnSeleccion&) = delete;
    EnSeleccion& operator=(const EnSeleccion&) = delete;

private:
    EstadoRotacion& r_;
};

} // namespace

void RotaPublicidad(EstadoPublicidad& estado, PantallaBanner& pantalla) {
    DatosPublicidad& d = estado.datos;
    EstadoRotacion& r = estado.rotacion;
    if (!d.HayBanners || r.Seleccionando) return;
    try {
        // Comes before the count, so idle seconds count neither as display time nor as pause. A
        // TiempoEspera that is not in the expected form raises 13 and so ends the rotation.
        if (estado.UltimaActividad.secsTo(estado.reloj()) >= SegundosDeEspera(estado.TiempoEspera)) {
            BannerEnBlanco(estado, pantalla);
            r.EnReposo = true;
            return;
        }
        if (r.EnReposo) {
            SiguienteBanner(estado, pantalla);
            r.EnReposo = false;
            r.ContadorSegundos = 0;
            return;
        }
        ++r.ContadorSegundos;
        if (pantalla.Tag() == kEnBlanco) {
            // The pause belongs to the coming entry: with a Pausa of 5 the selection runs at the
            // fifth tick.
            if (r.ContadorSegundos >= Numero(Entrada(d, r.IndiceBanner).Pausa)) {
                SiguienteBanner(estado, pantalla);
                // Set to 0 only after the selection, because BannerValido reads the count while it
                // searches.
                r.ContadorSegundos = 0;
            }
            return;
        }
        const RegistroBanner& banner = EnPantalla(estado);
        if (r.ContadorSegundos != Numero(banner.Duracion)) return;
        // Before the first banner the tag is empty; then nothing is recorded and only the count
        // starts again.
        if (pantalla.Tag() == kEnPantalla) {
            // Recorded before the blank picture is put up, as that step can raise and the
            // impression would be lost.
            RegistraImpresion(estado, banner.Imagen, banner.Identificador);
            BannerEnBlanco(estado, pantalla);
        }
        r.ContadorSegundos = 0;
    } catch (const rt::Error&) {
        d.HayBanners = false;
    }
}

void SiguienteBanner(EstadoPublicidad& estado, PantallaBanner& pantalla) {
    DatosPublicidad& d = estado.datos;
    EstadoRotacion& r = estado.rotacion;
    const EnSeleccion seleccion(r);
    try {
        // The timer is started again only once a banner is up. After a search without result or an
        // error it stays stopped.
        pantalla.ActivaTemporizador(false);
        if (!d.HayBanners) return;
        // Tested on the entry where the search starts, not on those the loop passes. Clearing
        // HayUltimo makes the jump happen once.
        if (d.HayUltimo && Entrada(d, r.IndiceBanner).Modo.toLower() == QLatin1String("r")) {
            r.IndiceBanner = d.PosicionUltimo;
            d.HayUltimo = false;
        }
        // `vueltas` counts returns to the start. From entry 3 of 5 the search tries 3 and 4, then
        // 0 to 4, and gives up at the second return, so each entry is tried at least once. An
        // empty table also ends here.
        for (int vueltas = 0; !BannerValido(estado);) {
            pantalla.DejaPasarEventos();
            if (++r.IndiceBanner < Entradas(d)) continue;
            r.IndiceBanner = 0;
            if (++vueltas == 2) {
                d.HayBanners = false;
                return;
            }
        }
        const RegistroBanner& banner = Entrada(d, r.IndiceBanner);
        const QString ruta = EnCarpetaBanner(estado, rt::RTrim(banner.Imagen));
        if (!pantalla.CargaImagen(ruta) && QFileInfo::exists(ruta)) files::removeFile(ruta);
        pantalla.Arranca();
        pantalla.PonTag(kEnPantalla);
        pantalla.PonToolTip(rt::Trim(banner.Texto));
        // With a single entry the index stays 0, and EnPantalla still finds that entry.
        r.IndiceBanner = r.IndiceBanner == Entradas(d) - 1 ? 0 : r.IndiceBanner + 1;
        pantalla.ActivaTemporizador(true);
    } catch (const rt::Error&) {
        pantalla.OperacionNoValida();
    }
}

bool BannerValido(const EstadoPublicidad& estado) {
    try {
        const RegistroBanner& banner = Entrada(estado.datos, estado.rotacion.IndiceBanner);
        const ContadorBanner contador = LeeContador(
            EnCarpetaBanner(estado, FicheroContador(banner.Imagen, estado.CodigoProgramaPublicidad)));
        const auto horaDesde = HoraCampo(banner.HoraDesde);
        const auto horaHasta = HoraCampo(banner.HoraHasta);
        const auto fechaDesde = FechaCampo(banner.FechaDesde);
        const auto fechaHasta = FechaCampo(banner.FechaHasta);
        // All four fields are required: a blank date or hour refuses the entry and does not mean
        // that there is no limit.
        if (!horaDesde || !horaHasta || !fechaDesde || !fechaHasta) return false;
        const double topeTotal = Numero(banner.TopeTotal);
        const double topeDia = Numero(banner.TopeDia);
        const double duracion = Numero(banner.Duracion);
        const double pausa = Numero(banner.Pausa);
        const qint64 contadorSegundos = estado.rotacion.ContadorSegundos;
        const QDateTime ahora = estado.reloj();
        const int segundo = ahora.time().msecsSinceStartOfDay() / 1000;
        // A limit of 0 is no limit; a TopeDia of 3 allows the entry while the day's count is 2 and
        // refuses it at 3. Both ends of the windows are included. The last condition refuses
        // counts between display time and pause end: with 10 and 5 seconds, 11 to 15 are refused,
        // 10 and 16 are not.
        return (topeTotal == 0 || topeTotal > Numero(contador.VecesTotal)) &&
               (topeDia == 0 || topeDia > Numero(contador.VecesHoy)) && *horaDesde <= segundo &&
               segundo <= *horaHasta && *fechaDesde <= ahora.date() && ahora.date() <= *fechaHasta &&
               !(contadorSegundos > duracion && contadorSegundos < duracion + pausa + 1);
    } catch (const rt::Error&) {
        return false;
    }
}

void BannerEnBlanco(EstadoPublicidad& estado, PantallaBanner& pantalla) {
    pantalla.CargaImagen(EnCarpetaBanner(estado, QStringLiteral("blanco.gif")));
    pantalla.PonTag(kEnBlanco);
    pantalla.PonToolTip(QString());
    // Brings an index one past the end back to 0, so that the next tick can read the pause from an
    // existing entry.
    if (estado.rotacion.IndiceBanner == Entradas(estado.datos)) estado.rotacion.IndiceBanner = 0;
}

} // namespace publicidad
