/*
 * Drives the banner rotation one second at a time without a window or a real timer. The fixture
 * fills the banner table, and a recording screen takes the place of the control. SiguienteBanner
 * makes the first selection and RotaPublicidad is then called for the ticks, both on the same
 * estado and pantalla. The outcome is read as a string of one letter per second and from the
 * counter files. Further tests call the selection, the tick and BannerValido directly for
 * failures, nested events and limits.
 */
#include "advertising/core/contador_banner.h"
#include "advertising/core/ficheros_publicidad.h"
#include "advertising/core/rotacion.h"
#include "advertising/core/tests/prueba_publicidad.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace publicidad {
namespace {

// The banner control as a recording: the picture it shows (the file last loaded), its tag and tooltip, the
// timer. It loads a file that exists and is a picture.
class PantallaPrueba : public PantallaBanner {
public:
    bool CargaImagen(const QString& ruta) override {
        // The path is noted before the file is opened, so failed loads are in rutas too; after
        // one, imagen keeps the previous picture.
        rutas << ruta;
        QFile fichero(ruta);
        if (!fichero.open(QIODevice::ReadOnly) || fichero.readAll().startsWith("no es una imagen"))
            return false;
        imagen = QFileInfo(ruta).fileName();
        return true;
    }
    void Arranca() override { ++arranques; }
    QString Tag() const override { return tag; }
    void PonTag(const QString& t) override { tag = t; }
    void PonToolTip(const QString& texto) override { toolTip = texto; }
    void ActivaTemporizador(bool activo) override { temporizador = activo; }
    void DejaPasarEventos() override {
        if (alDejarPasar) alDejarPasar();
    }
    void OperacionNoValida() override { ++fallos; }

    // What shows: the first letter of the picture, "-" for the blank one, " " for none yet.
    QChar letra() const { return imagen.isEmpty() ? ' ' : imagen.startsWith("blanco") ? '-' : imagen[0]; }

    QStringList rutas;
    QString imagen;
    QString tag;
    QString toolTip;
    bool temporizador = false;
    int arranques = 0;
    int fallos = 0;
    std::function<void()> alDejarPasar;
};

// A banner of the table: picture "<letra>.gif", identifier the letter.
struct Banner {
    char letra;
    const char* duracion;
    const char* pausa;
    const char* topeDia = "";
    const char* horas = "00002359";
    const char* modo = "r";
};

class Rotacion : public PruebaPublicidad {
protected:
    // Without this file the blank picture could not load, and the traces would go on showing the
    // last banner.
    Rotacion() { ponImagen("blanco.gif"); }

    void ponTabla(const std::vector<Banner>& banners) {
        // Counter files on disk and estado.rotacion are left alone here; a test that needs them
        // fresh resets them itself.
        estado.datos.TablaBanners.clear();
        for (const Banner& b : banners) {
            const QString letra(QChar::fromLatin1(b.letra));
            ponImagen(letra + ".gif");
            RegistroBanner r;
            r.Modo = b.modo;
            r.Identificador = letra.leftJustified(20);
            r.Imagen = (letra + ".gif").leftJustified(50);
            r.Duracion = QString(b.duracion).leftJustified(5);
            r.Pausa = QString(b.pausa).leftJustified(5);
            r.TopeDia = QString(b.topeDia).leftJustified(5);
            r.TopeTotal = QString(5, ' ');
            // The first four characters are the start and the rest the end: 22000600 gives 2200
            // and 0600, while 0000093 leaves 093, too short for an hour and minute.
            r.HoraDesde = QString(b.horas).left(4);
            r.HoraHasta = QString(b.horas).mid(4);
            r.FechaDesde = "01012001";
            r.FechaHasta = "31122001";
            r.Texto = QString(" Banner %1 ").arg(letra).leftJustified(250);
            estado.datos.TablaBanners.push_back(r);
        }
        estado.datos.HayBanners = !banners.empty();
    }

    // The letter shown after the first selection and after each tick, a tick coming each second while the
    // timer is on; the user acts at the seconds given.
    QString rueda(int ticks, const std::vector<int>& actividad = {}) {
        const QDateTime inicio = ahora;
        SiguienteBanner(estado, pantalla);
        QString traza = pantalla.letra();
        for (int segundo = 1; segundo <= ticks; ++segundo) {
            ahora = inicio.addSecs(segundo);
            if (std::find(actividad.begin(), actividad.end(), segundo) != actividad.end())
                estado.UltimaActividad = ahora;
            if (pantalla.temporizador) RotaPublicidad(estado, pantalla);
            traza += pantalla.letra();
        }
        return traza;
    }

    // The impressions of each banner of the table, as "a2 b0".
    QString impresiones() const {
        QStringList cuentas;
        for (const RegistroBanner& b : estado.datos.TablaBanners) {
            const ContadorBanner c = LeeContador(ruta(FicheroContador(b.Imagen, "05")));
            cuentas << b.Imagen.left(1) + QString::number(Cuenta(c.VecesTotal));
        }
        return cuentas.join(' ');
    }

    PantallaPrueba pantalla;
};

TEST_F(Rotacion, ShowsEachBannerForItsTimeThenTheBlankPictureForTheNextOnesPause) {
    // The first letter is second 0. In the pause case a shows at 0 and 1, the blank at 2, b at 3
    // and 4, the blank at 5 and a again at 6. That last a has no impression yet, since one is
    // counted when a banner's time ends: a1 b1.
    const struct {
        const char* caso;
        std::vector<Banner> tabla;
        const char* espera;
        int ticks;
        // In the idle case the wait of 5 seconds runs out at second 5, when b has shown for one
        // second, so b gets no impression. Activity at second 7 brings a back for seconds 7 to 9,
        // and its time ends at 10.
        std::vector<int> actividad;
        // Even with a pause of 0 or -3 the blank stays for one tick, hence a-b-a. In the daily
        // limit case a is passed over after its second impression, and b then follows itself.
        QString traza;
        const char* impresiones;
        bool sigue;
    } casos[] = {
        {"pause", {{'a', "2", "1"}, {'b', "2", "1"}}, "13:00:00", 6, {}, "aa-bb-a", "a1 b1", true},
        {"no pause", {{'a', "1", "0"}, {'b', "1", "-3"}}, "13:00:00", 4, {}, "a-b-a", "a1 b1", true},
        {"daily limit",
         {{'a', "1", "0", "2"}, {'b', "1", "0"}},
         "13:00:00",
         10,
         {},
         "a-b-a-b-b-b",
         "a2 b3",
         true},
        {"idle cuts a banner short and the next one stands its whole time",
         {{'a', "3", "1"}, {'b', "3", "1"}},
         "00:00:05",
         10,
         {7},
         "aaa-b--aaa-",
         "a2 b0",
         true},
        {"one entry whose pause is not longer than its time",
         {{'a', "2", "2"}},
         "13:00:00",
         6,
         {},
         "aa--aa-",
         "a2",
         true},
        {"one entry whose pause is longer than its time ends after one showing",
         {{'a', "1", "2"}},
         "13:00:00",
         6,
         {},
         "a------",
         "a1",
         false},
        {"the search reaches the last entry",
         {{'a', "1", "0", "", "22002300"}, {'b', "1", "0", "", "22000600"}, {'c', "1", "0"}},
         "13:00:00",
         4,
         {},
         "c-c-c",
         "a0 b0 c2",
         true},
        {"two rounds of the table without a valid entry end the rotation",
         {{'a', "1", "0", "", "22002300"}, {'b', "1", "0", "", "0000093"}},
         "13:00:00",
         3,
         {},
         "    ",
         "a0 b0",
         false},
        {"a time of 0 or with a fraction never ends",
         {{'a', "0", "0"}, {'b', "1.5", "0"}},
         "13:00:00",
         3,
         {},
         "aaaa",
         "a0 b0",
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Counters left by the case before would count towards this one's limits and totals.
        for (const QString& contador : QDir(ruta("")).entryList({"*.D05"})) QFile::remove(ruta(contador));
        ponTabla(c.tabla);
        estado.rotacion = {};
        ahora = QDateTime(QDate(2001, 2, 1), QTime(9, 30));
        estado.TiempoEspera = c.espera;
        estado.UltimaActividad = ahora;
        // Cleared so that a case that shows nothing gives blanks in its trace, not the last letter
        // of the case before.
        pantalla.imagen.clear();
        pantalla.tag.clear();
        EXPECT_EQ(rueda(c.ticks, c.actividad), c.traza);
        EXPECT_EQ(impresiones(), c.impresiones);
        EXPECT_EQ(estado.datos.HayBanners, c.sigue);
    }
}

TEST_F(Rotacion, ABannerThatOnlyIdlenessEndsOutlastsASixteenBitCounter) {
    ponTabla({{'a', "0", "0"}});
    const QDateTime inicio = ahora;
    // 40000 is beyond 32767, the largest signed sixteen-bit number, yet only just over 11 hours,
    // so the idle wait of 13:00:00 is not reached.
    EXPECT_EQ(rueda(40000), QString(40001, 'a'));
    EXPECT_TRUE(estado.datos.HayBanners);
    EXPECT_EQ(estado.rotacion.ContadorSegundos, 40000);
    // With no idle watch, the idle picture comes thirteen hours after the start.
    ahora = inicio.addSecs(46800);
    RotaPublicidad(estado, pantalla);
    EXPECT_EQ(pantalla.letra(), '-');
    EXPECT_TRUE(estado.rotacion.EnReposo);
}

TEST_F(Rotacion, TheLastRunsBannerIsResumedAtTheFirstRotatingEntry) {
    ponTabla({{'f', "1", "0", "", "00002359", "f"}, {'b', "1", "0"}, {'c', "1", "0"}, {'d', "1", "0"}});
    estado.datos.HayUltimo = true;
    // Position 3, counted from 0, is d. The entry of mode f comes first and returns between the
    // others; d takes the first rotating turn, and the search then wraps round to b.
    estado.datos.PosicionUltimo = 3;
    EXPECT_EQ(rueda(6), "f-d-f-b");
    EXPECT_FALSE(estado.datos.HayUltimo);
}

TEST_F(Rotacion, APictureThatWillNotLoadIsDeletedAndStillCountsAsShown) {
    ponTabla({{'r', "1", "0"}});
    ponNoImagen("r.gif");
    SiguienteBanner(estado, pantalla);
    EXPECT_FALSE(existe("r.gif"));
    // The failed load does not stop the selection: tag, tooltip, start and timer are still set.
    // The tooltip is the entry's text without its outer blanks.
    EXPECT_EQ(pantalla.tag, "1");
    EXPECT_EQ(pantalla.toolTip, "Banner r");
    EXPECT_EQ(pantalla.arranques, 1);
    EXPECT_TRUE(pantalla.temporizador);
    EXPECT_EQ(estado.rotacion.IndiceBanner, 0);
    // Its time ends as any banner's, with its impression.
    RotaPublicidad(estado, pantalla);
    EXPECT_EQ(pantalla.tag, "0");
    EXPECT_EQ(impresiones(), "r1");
    EXPECT_EQ(pantalla.rutas.last(), ruta("blanco.gif"));
    EXPECT_EQ(pantalla.arranques, 1) << "the blank picture is not started";
}

TEST_F(Rotacion, FailuresOfTheSelectionAreToldAndOfTheTickEndTheRotation) {
    // The index left by a longer table of an earlier loading.
    ponTabla({{'a', "1", "0"}});
    estado.datos.HayUltimo = true;
    // Index 3 lies outside the table of one entry, so the selection fails and reports it once
    // through OperacionNoValida.
    estado.rotacion.IndiceBanner = 3;
    SiguienteBanner(estado, pantalla);
    EXPECT_EQ(pantalla.fallos, 1);

    ponTabla({{'a', "1", "0"}});
    // The tick cannot read this as a time. It clears HayBanners and reports nothing, so fallos
    // stays at 1.
    estado.TiempoEspera = "cinco minutos";
    RotaPublicidad(estado, pantalla);
    EXPECT_FALSE(estado.datos.HayBanners);
    EXPECT_EQ(pantalla.fallos, 1);
}

TEST_F(Rotacion, ATickThatComesWhileTheSelectionLetsEventsRunDoesNothing) {
    // The first entry is outside its hours at 9:30, so the search goes on to b and lets events run
    // once on the way.
    ponTabla({{'a', "1", "0", "", "22002300"}, {'b', "1", "0"}});
    // The 7 is a mark: a nested tick that did its work would change the seconds counted.
    estado.rotacion.ContadorSegundos = 7;
    int ticks = 0;
    pantalla.alDejarPasar = [&] {
        ++ticks;
        pantalla.temporizador = true;
        RotaPublicidad(estado, pantalla);
    };
    SiguienteBanner(estado, pantalla);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(pantalla.letra(), 'b');
    EXPECT_EQ(estado.rotacion.ContadorSegundos, 7);
}

// A case of the validity test: the entry, its counter file, the seconds counted and the clock.
struct Validez {
    const char* caso;
    const char* topeDia = "";
    const char* topeTotal = "";
    // When this is empty no file is written, and both counts are taken as 0.
    QByteArray contador = {};
    const char* horas = "00002359";
    const char* fechas = "0101200131122001";
    const char* duracion = "10";
    const char* pausa = "5";
    qint64 segundos = 0;
    QTime hora{9, 30};
    bool valido = true;
};

TEST_F(Rotacion, AnEntryIsValidUnderItsLimitsInItsWindowsAndOutsideItsOwnPause) {
    // Fields not set here keep values that admit the entry, so a case is refused only through what
    // it names. The counter holds the day's count in its first five bytes and the total in the
    // next five: 3 and 9 reach a daily limit of 3, while 9 and 2 stay under a total limit of 3.
    const Validez casos[] = {
        {.caso = "daily limit 3 with 2 today", .topeDia = "3", .contador = "2    9    \r\n"},
        {.caso = "daily limit 3 with 3 today", .topeDia = "3", .contador = "3    9    \r\n", .valido = false},
        {.caso = "total limit 3 with 2 in all", .topeTotal = "3", .contador = "9    2    \r\n"},
        {.caso = "total limit 3 reached", .topeTotal = "3", .contador = "9    3    \r\n", .valido = false},
        {.caso = "limits 0 mean none", .topeDia = "0", .topeTotal = "0", .contador = "900  900  \r\n"},
        {.caso = "no counter file", .topeDia = "1", .topeTotal = "1"},
        {.caso = "equal hours admit their first second", .horas = "09300930"},
        {.caso = "and only that second", .horas = "09300930", .hora = {9, 30, 1}, .valido = false},
        {.caso = "a window across midnight", .horas = "22000600", .hora = {23, 0}, .valido = false},
        {.caso = "hours that are no time", .horas = "09  1800", .valido = false},
        {.caso = "both date ends count", .fechas = "0102200101022001"},
        {.caso = "ended yesterday", .fechas = "0101200131012001", .valido = false},
        {.caso = "starts tomorrow", .fechas = "0202200131122001", .valido = false},
        {.caso = "a date that is no date", .fechas = "0101200130022001", .valido = false},
        {.caso = "a pause of 20 refuses time 10 pause 20", .pausa = "20", .segundos = 20, .valido = false},
        {.caso = "time 30", .duracion = "30", .pausa = "20", .segundos = 20},
        {.caso = "time 5 pause 10", .duracion = "5", .pausa = "10", .segundos = 20},
        {.caso = "the first selection", .duracion = "0", .pausa = "20"},
    };
    ponTabla({{'a', "10", "5"}});
    RegistroBanner& banner = estado.datos.TablaBanners[0];
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(ruta("a.D05"));
        if (!c.contador.isEmpty()) escribe("a.D05", c.contador);
        banner.TopeDia = c.topeDia;
        banner.TopeTotal = c.topeTotal;
        banner.HoraDesde = QString(c.horas).left(4);
        banner.HoraHasta = QString(c.horas).mid(4);
        banner.FechaDesde = QString(c.fechas).left(8);
        banner.FechaHasta = QString(c.fechas).mid(8);
        banner.Duracion = c.duracion;
        banner.Pausa = c.pausa;
        // With 20 seconds counted, time 10 with pause 20 is refused, but time 30 with pause 20 and
        // time 5 with pause 10 pass.
        estado.rotacion.ContadorSegundos = c.segundos;
        // Hours 0930 to 0930 admit 9:30:00 and refuse 9:30:01. Hours 2200 to 0600 refuse 23:00,
        // since a window does not wrap past midnight.
        ahora = QDateTime(QDate(2001, 2, 1), c.hora);
        EXPECT_EQ(BannerValido(estado), c.valido);
    }
    QFile::remove(ruta("a.D05"));
    // A folder under the counter's name cannot be read as a file, and the entry is refused; a
    // missing counter would admit it.
    QDir().mkpath(ruta("a.D05"));
    EXPECT_FALSE(BannerValido(estado)) << "a counter file that cannot be read";
}

} // namespace
} // namespace publicidad
