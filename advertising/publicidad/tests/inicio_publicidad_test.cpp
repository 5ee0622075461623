/*
 * Follows the component from IniciaPublicidad to FinalizaPublicidad: what a good start opens, what
 * prevents one, and what the stop leaves behind. The results are read from the shared Componente
 * (its estado, the hidden window and the activity filter), from the files of the banner folder and
 * from the recorded messages. Because the fixture's clock moves only when a test sets it, logged
 * times and activity stamps can be compared exactly.
 */
#include "advertising/publicidad/tests/prueba_componente.h"
#include "platform/forms/animated_picture.h"
#include "platform/forms/modal.h"
#include "platform/forms/picture_box.h"

#include <QTest>

namespace publicidad {
namespace {

using InicioPublicidad = PruebaComponente;

TEST_F(InicioPublicidad, AGoodStartOpensTheHiddenWindowOnTheFirstBannerAndTheStopClosesIt) {
    datosDeTres();
    inicia();
    EXPECT_TRUE(componente.Iniciado());
    EXPECT_EQ(componente.estado.CarpetaBanner, carpeta.path("banner/"));
    // The 300 seconds of inicia's default, written as a time of day.
    EXPECT_EQ(componente.estado.TiempoEspera, "00:05:00");
    EXPECT_EQ(componente.estado.UltimaActividad, ahora);
    ASSERT_NE(componente.Oculta(), nullptr);
    EXPECT_FALSE(oculta().isVisible());
    EXPECT_EQ(oculta().Banner().Tag(), "1");
    EXPECT_EQ(oculta().Banner().FileName(), ruta("uno.png"));
    EXPECT_TRUE(oculta().control("tmrActualizar").Enabled());
    EXPECT_TRUE(oculta().control("tmrPosicion").Enabled());
    EXPECT_TRUE(componente.HayEscucha());
    EXPECT_EQ(mensajes.messages().size(), 0);

    // The stop takes its own time from the clock. The log line below reads 050301 and 0907 for the
    // start on 5 March 2001, then 06032001 and 1830 for this moment.
    ahora = {QDate(2001, 3, 6), QTime(18, 30)};
    publicidad.FinalizaPublicidad();
    EXPECT_EQ(componente.Oculta(), nullptr);
    EXPECT_FALSE(componente.HayEscucha());
    EXPECT_TRUE(componente.Iniciado()) << "stopped, the component keeps its code: its pages still open";
    EXPECT_EQ(carpeta.readFile("banner/EJECUC05.DAT"), "050301  0907060320011830\r\n");
    // The name of the last banner shown, filled up with blanks.
    EXPECT_EQ(carpeta.readFile("banner/ULTIMO05.DAT"), "uno.png        ");
}

// The waiting window installs the update's waiting files at every start: once the data file is found and the
// code taken, before the banner data are read.
TEST_F(InicioPublicidad, EveryStartWaitsForTheUpdateBeforeReadingTheBanners) {
    QStringList vistas;
    forms::InterceptModal intercepta([&](forms::Ventana& w) {
        // Records, besides the name, the code already taken and whether the hidden window exists,
        // which fixes the point of the start at which the wait happens.
        vistas << QString("%1 %2 %3")
                      .arg(w.Name(), componente.estado.CodigoProgramaPublicidad,
                           componente.Oculta() ? "oculta" : "sin oculta");
    });
    inicia(); // no data file
    publicidad.IniciaPublicidad("5", carpeta.programFolder(), 300);
    // Neither start got as far as the waiting window: the first had no data file, the second not
    // even a code of two characters.
    EXPECT_EQ(vistas, QStringList());
    datosDeTres();
    inicia();
    publicidad.FinalizaPublicidad();
    inicia();
    // Two entries, one for each start with data, the second coming after a stop.
    EXPECT_EQ(vistas, QStringList(2, "frmEsperar 05 sin oculta"));
}

TEST_F(InicioPublicidad, TheSameFolderWithOrWithoutItsLastSeparator) {
    datosDeTres();
    for (const QString& ruta : {carpeta.programFolder(), carpeta.programFolder().chopped(1)}) {
        publicidad.IniciaPublicidad("05", ruta, 0);
        // programFolder() ends in a separator, which chopped(1) takes off. The state keeps the
        // folder without it whichever form was passed.
        EXPECT_EQ(componente.estado.CarpetaAplicacion, carpeta.programFolder().chopped(1));
        EXPECT_EQ(componente.estado.CarpetaBanner, carpeta.path("banner/"));
        EXPECT_NE(componente.Oculta(), nullptr);
        publicidad.FinalizaPublicidad();
    }
}

TEST_F(InicioPublicidad, WhatKeepsTheComponentStopped) {
    // A code that is not two characters: nothing at all.
    for (const char* codigo : {"5", "  ", "055"}) {
        // Two blanks have the right length and are refused all the same.
        publicidad.IniciaPublicidad(codigo, carpeta.programFolder(), 300);
        EXPECT_FALSE(componente.Iniciado()) << codigo;
    }
    EXPECT_EQ(mensajes.messages().size(), 0);
    EXPECT_FALSE(carpeta.exists("banner/EJECUC05.DAT"));

    // No data file.
    inicia();
    EXPECT_FALSE(componente.Iniciado());
    ASSERT_EQ(mensajes.messages().size(), 1);
    EXPECT_EQ(mensajes.messages()[0],
              (forms::ScriptedMessages::Shown{
                  "Imposible cargar el fichero de datos,será necesario volver a conectarse a Internet",
                  forms::vbCritical, "Falta fichero"}));

    // The advertising switched off by the first line.
    lineas({"%%__%%__", ComponeLinea(Banner("uno.png", "BAN01", ""))});
    // A valid banner follows in the data, so the first line by itself prevents the start. The
    // message count stays at 1: this case is silent, unlike the missing file.
    inicia();
    EXPECT_FALSE(componente.Iniciado());
    EXPECT_EQ(componente.Oculta(), nullptr);
    EXPECT_EQ(mensajes.messages().size(), 1);

    // Stopped, the members that need the component do nothing.
    Anfitriona ventana("Ventana");
    publicidad.MostrarBarra(ManejadorDe(&ventana), 0, 0);
    publicidad.Gradiente(0xFF8080, 0xC0C0FF);
    publicidad.AvisoCierre(ManejadorDe(&ventana));
    publicidad.CrearConsultas();
    EXPECT_EQ(publicidad.MostrarExplorador("www.vantrel.es"), 0);
    // With no child widget in the window, neither the bar nor anything else was put there.
    EXPECT_TRUE(ventana.findChildren<QWidget*>().isEmpty());
}

// The data file that cannot be read, or a key that cannot be found, end the start as banner data that cannot
// be loaded: said, and stopped; no error reaches the program and nothing is left half started.
TEST_F(InicioPublicidad, DataThatCannotBeReadAreToldAndTheComponentStops) {
    // The end shared by the two messages of the table; the error number and its text go in front
    // of it.
    const QString pie =
        " )\r\nEjecute de nuevo el programa, conectándose a Internet para solucionar el problema, gracias";
    const struct {
        const char* caso;
        std::function<void()> prepara;
        QString resultado;
    } casos[] = {
        {"an empty data file", [this] { carpeta.writeFile("banner/public05.dat", ""); },
         "62 La entrada pasa del final del archivo"},
        {"no key",
         [this] {
             datosDeTres();
             QFile::remove(carpeta.path("Publicidad.ini"));
         },
         "53 No se encuentra el fichero de ajustes de la publicidad " + carpeta.path("Publicidad.ini")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        // A recorder for each case, so that its list holds the message of that case and no other.
        forms::ScriptedMessages vistos;
        EXPECT_NO_THROW(inicia());
        EXPECT_EQ(componente.Oculta(), nullptr);
        EXPECT_FALSE(componente.HayEscucha());
        EXPECT_EQ(vistos.prompts(), QStringList{"\t\t\t\r\nError cargando datos. ( " + c.resultado + pie});
        // Puts back the settings that the second case removes, with the same line the fixture's
        // constructor writes. The start after the loop needs the key.
        carpeta.writeFile("Publicidad.ini", "Clave=" + kClavePrueba.toLatin1() + "\r\n");
    }
    // Banner data read up to a fault: the hidden window's own message, then stopped as by the stop.
    datos({Banner("uno.png", "BAN01", "")});
    // A folder named uno.D05 stands where the start expects a file, which gives error 75. The
    // picture does exist, so the banner's image is not what fails.
    QDir().mkpath(ruta("uno.D05"));
    imagen("uno.png");
    forms::ScriptedMessages vistos;
    inicia();
    EXPECT_EQ(componente.Oculta(), nullptr);
    ASSERT_EQ(vistos.prompts().size(), 1);
    EXPECT_TRUE(vistos.prompts()[0].startsWith("\t\t\t\r\nError cargando datos. ( 75 "))
        << vistos.prompts()[0].toStdString();
    // 26 bytes are one record: 6 + 2 + 4 + 8 + 4 characters and the two of the line end.
    EXPECT_EQ(carpeta.readFile("banner/EJECUC05.DAT").size(), 26) << "the window's close logged the run";
}

TEST_F(InicioPublicidad, NoIdleWatchWithoutAWaitAndOneFilterHowEverOftenItStarts) {
    datosDeTres();
    // A wait of 13 hours has the text of no wait, and is watched for.
    for (const auto& [espera, vigila] : {std::pair{0, false}, {-5, false}, {46800, true}}) {
        inicia(espera);
        // 46800 seconds are 13 times 3600, so its text is 13:00:00, the same that 0 and -5 get for
        // no wait. TiempoEspera cannot tell these cases apart, and code that must know has to ask
        // HayEscucha.
        EXPECT_EQ(componente.estado.TiempoEspera, "13:00:00") << espera;
        EXPECT_EQ(componente.HayEscucha(), vigila) << espera;
        publicidad.FinalizaPublicidad();
    }
    inicia(300);
    FrmPublicidadOculta* primera = componente.Oculta();
    // Started again with no stop in between; the single stop below has to undo both starts.
    inicia(300);
    EXPECT_EQ(componente.Oculta(), primera) << "a second start keeps its hidden window";
    EXPECT_TRUE(componente.HayEscucha());
    publicidad.FinalizaPublicidad();
    EXPECT_FALSE(componente.HayEscucha()) << "the stop leaves none";
}

TEST_F(InicioPublicidad, TheActivityFilterStampsLeftPressesAndKeysOnly) {
    datosDeTres();
    inicia(300);
    Anfitriona ventana("Ventana");
    ventana.activa();
    const QDateTime inicio = ahora;
    const struct {
        const char* suceso;
        std::function<void()> hace;
        bool cuenta;
    } casos[] = {
        {"a move",
         [&] {
             QTest::mouseMove(&ventana, {20, 20});
         },
         false},
        {"the right button", [&] { QTest::mouseClick(&ventana, Qt::RightButton); }, false},
        {"the left button", [&] { QTest::mousePress(&ventana, Qt::LeftButton); }, true},
        {"a release of a key", [&] { QTest::keyRelease(&ventana, Qt::Key_A); }, true},
        {"a key", [&] { QTest::keyPress(&ventana, Qt::Key_A); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.suceso);
        // The clock moves on 60 seconds before each event, and the stamp is put back to inicio
        // after it. An event that counts leaves the stamp equal to the new time; one that does not
        // leaves it behind.
        ahora = ahora.addSecs(60);
        c.hace();
        EXPECT_EQ(componente.estado.UltimaActividad == ahora, c.cuenta);
        componente.estado.UltimaActividad = inicio;
    }
    publicidad.FinalizaPublicidad();
    ahora = ahora.addSecs(60);
    QTest::keyPress(&ventana, Qt::Key_A);
    // The last round put the stamp back to inicio, so a filter still installed would have moved
    // it.
    EXPECT_EQ(componente.estado.UltimaActividad, inicio) << "removed by the stop";
}

TEST_F(InicioPublicidad, TheDisplayPropertiesOfTheStartingInstanceApplyAtTheStart) {
    datosDeTres();
    ClsPublicidadObject otra;
    // Set on an instance other than the one that starts the component, so the start does not pick
    // it up.
    otra.SetBarraBorderStyle(1);
    publicidad.SetBannerBackcolor(0x00FF00);
    publicidad.SetBannerAjustar(1);
    inicia();
    // Both values were set before the hidden window existed; the starting instance held them until
    // then.
    EXPECT_EQ(oculta().Banner().BackColor(), 0x00FF00u);
    EXPECT_EQ(oculta().Banner().StretchMode(), 1);
    EXPECT_EQ(oculta().Barra().BorderStyle(), 0) << "set on another instance before the start";
    EXPECT_EQ(ClsPublicidadObject().BarraBorderStyle(), 0) << "a new instance reads what it wrote: nothing";
    // The same call that had no effect before the start now reaches the bar, since the hidden
    // window is open.
    otra.SetBarraBorderStyle(1);
    EXPECT_EQ(oculta().Barra().BorderStyle(), 1) << "after the start any instance applies at once";
    EXPECT_EQ(publicidad.Version(), "1.9.0");
}

} // namespace
} // namespace publicidad
