#include "advertising/core/carga_publicidad.h"
#include "advertising/core/encriptacion.h"
#include "advertising/core/linea_publicidad.h"
#include "advertising/core/tests/prueba_publicidad.h"
#include "platform/files/code_page.h"
#include "platform/files/text_file.h"
#include "platform/runtime/text.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace publicidad {
namespace {

// A line of the banner data file, its fields in their places; `resto` after the dates (reserved, hours,
// identifier, text).
QString Linea(const QString& clase, const QString& imagen, const QString& modo,
              const QString& desde = "01012001", const QString& hasta = "31122001",
              const QString& identificador = "ID") {
    return clase.leftJustified(2) + imagen.leftJustified(50) + QString(250, ' ') + "10   5    " +
           QString(10, ' ') + modo + desde.leftJustified(8) + hasta.leftJustified(8) + "     00002359" +
           identificador.leftJustified(20) + QString(250, ' ');
}

QStringList Identificadores(const DatosPublicidad& d) {
    QStringList ids;
    for (const RegistroBanner& b : d.TablaBanners) ids << rt::Trim(b.Identificador);
    return ids;
}

class CargaPublicidadPrueba : public PruebaPublicidad {
protected:
    QString carga() { return CargaPublicidad(estado, barra); }

    ImagenesPrueba barra;
};

TEST(ConvierteLinea, SplitsTheLineByPosition) {
    QString linea;
    const std::pair<int, QChar> campos[] = {{2, 'a'}, {50, 'b'}, {250, 'c'}, {5, 'd'},  {5, 'e'},
                                            {5, 'f'}, {5, 'g'},  {1, 'h'},   {8, 'i'},  {8, 'j'},
                                            {5, 'k'}, {4, 'l'},  {4, 'm'},   {20, 'n'}, {250, 'o'}};
    for (const auto& [ancho, letra] : campos) linea += QString(ancho, letra);
    const LineaPublicidad l = ConvierteLinea(linea + "resto");
    EXPECT_EQ(l.Clase, "aa");
    EXPECT_EQ(l.Imagen, QString(50, 'b'));
    EXPECT_EQ(l.Direccion, QString(250, 'c'));
    EXPECT_EQ(l.Duracion + l.Pausa + l.TopeDia + l.TopeTotal, "dddddeeeeefffffggggg");
    EXPECT_EQ(l.Modo, "h");
    EXPECT_EQ(l.FechaDesde + l.FechaHasta, "iiiiiiiijjjjjjjj");
    EXPECT_EQ(l.HoraDesde + l.HoraHasta, "llllmmmm");
    EXPECT_EQ(l.Identificador, QString(20, 'n'));
    EXPECT_EQ(l.Texto, QString(250, 'o'));
    QString sinReservado = linea;
    sinReservado.replace(339, 5, QString(5, ' '));
    EXPECT_EQ(ComponeLinea(l), sinReservado) << "the fields back in their places, the reserved ones blank";

    const LineaPublicidad corta = ConvierteLinea("02oferta.gif");
    EXPECT_EQ(corta.Imagen, QString("oferta.gif").leftJustified(50));
    EXPECT_EQ(corta.FechaDesde, QString(8, ' '));
    EXPECT_EQ(corta.Texto, QString(250, ' '));
}

TEST(FechaCampo, ReadsDayMonthAndYearOrNothing) {
    EXPECT_EQ(FechaCampo("01022001"), QDate(2001, 2, 1));
    EXPECT_EQ(FechaCampo("29022000"), QDate(2000, 2, 29));
    for (const char* malo : {"        ", "31022001", "01-22001", "00012001", "0113200a"})
        EXPECT_FALSE(FechaCampo(malo)) << malo;
    EXPECT_EQ(HoraCampo("0930"), 9 * 3600 + 30 * 60);
    EXPECT_EQ(HoraCampo("2359"), 23 * 3600 + 59 * 60);
    for (const char* malo : {"    ", "2400", "0960", "9:30"}) EXPECT_FALSE(HoraCampo(malo)) << malo;
}

TEST_F(CargaPublicidadPrueba, TheHandMadeDataFileFillsTheTablesAndTheLinkBar) {
    escribe("public05.dat", Esperado("public05.dat"));
    for (const char* imagen :
         {"oferta.gif", "fijo.gif", "viejo.gif", "nueva.gif", "raro.gif", "otra.gif", "rot1.gif", "rot2.gif"})
        ponImagen(imagen);
    for (int n = 1; n <= 15; ++n) ponImagen(QStringLiteral("enlace%1.gif").arg(n, 2, 10, QChar('0')));
    ponNoImagen("roto.gif");
    // The last banner of the last run was the one of mode "x", which no table holds.
    escribe("ULTIMO05.DAT", "raro.gif       ");

    ASSERT_EQ(carga(), "1");

    const DatosPublicidad& d = estado.datos;
    EXPECT_EQ(Identificadores(d), (QStringList{"BAN01", "BAN02", "BAN07"}));
    EXPECT_EQ(d.NumBannersFijos, 1);
    EXPECT_EQ(d.NumBannersRotativos, 2);
    EXPECT_TRUE(d.HayBanners);
    const RegistroBanner& oferta = d.TablaBanners[0];
    EXPECT_EQ(oferta.Modo, "r");
    EXPECT_EQ(oferta.Imagen, QString("oferta.gif").leftJustified(50));
    EXPECT_EQ(oferta.Duracion + oferta.Pausa + oferta.TopeDia + oferta.TopeTotal, "10   5    3    0    ");
    EXPECT_EQ(oferta.HoraDesde + oferta.HoraHasta + oferta.FechaDesde + oferta.FechaHasta, "0000235901012001"
                                                                                           "31122001");
    EXPECT_EQ(rt::Trim(oferta.Texto), "Oferta de enero");
    EXPECT_EQ(rt::Trim(oferta.Direccion), "http://ofertas.example/enero");
    EXPECT_TRUE(d.HayUltimo);
    EXPECT_EQ(d.UltimoBanner, "raro.gif       ");
    EXPECT_EQ(d.PosicionUltimo, 0) << "a line of an unknown mode sets no resume position";

    // Fourteen fixed links fill the bar, the one that is no picture keeping its texts; the fifteenth has no
    // image and is passed over.
    EXPECT_EQ(d.NumEnlacesFijos, 14);
    ASSERT_EQ(barra.imagenes.size(), 14u);
    EXPECT_EQ(barra.imagenes[0].imagen, "enlace01.gif");
    EXPECT_EQ(barra.imagenes[0].tag, "ENL01");
    EXPECT_EQ(barra.imagenes[0].toolTip, "Enlace fijo 1");
    EXPECT_EQ(barra.imagenes[0].segundoTexto, "http://enlace01.example");
    EXPECT_EQ(barra.imagenes[2].imagen, "");
    EXPECT_EQ(barra.imagenes[2].tag, "ENL03");
    EXPECT_EQ(barra.imagenes[13].tag, "ENL14");
    for (const auto& [indice, imagen] : barra.imagenes) EXPECT_FALSE(imagen.oculta) << indice;
    EXPECT_EQ(d.NumEnlacesRotativos, 2);
    ASSERT_EQ(d.TablaEnlaces.size(), 2u);
    EXPECT_EQ(rt::Trim(d.TablaEnlaces[1].Identificador), "ROT02");
    EXPECT_EQ(barra.botones, std::make_pair(false, true));
    EXPECT_EQ(d.FinVentanaEnlaces, 14);

    for (const char* contador : {"oferta.D05", "fijo.D05", "otra.D05"})
        EXPECT_EQ(lee(contador), QByteArray(10, ' ') + "\r\n") << contador;
    for (const char* ninguno : {"viejo.D05", "nueva.D05", "falta.D05", "raro.D05"})
        EXPECT_FALSE(existe(ninguno)) << ninguno;
    EXPECT_EQ(d.FechaInicio, "010201");
    EXPECT_EQ(d.HoraInicio, "0930");

    // Every line of the file is the hand-made plain line scrambled.
    const QStringList planas = files::decodeLines(Esperado("public05.txt"), files::CodePage::Cp1252);
    const QStringList cifradas =
        files::decodeLines(Esperado("public05.dat"), files::CodePage::Cp1252, files::LineEnds::CrLf);
    ASSERT_EQ(cifradas.size(), planas.size());
    for (qsizetype i = 0; i < planas.size(); ++i)
        EXPECT_EQ(Desencripta(cifradas[i], kClavePrueba), planas[i]) << i;
}

TEST_F(CargaPublicidadPrueba, TheLastBannerOfTheLastRunIsFoundByItsFirstFifteenCharacters) {
    for (const char* imagen : {"fijo.gif", "otra.gif", "nombre_muy_largo.gif"}) ponImagen(imagen);
    escribeCifrado("public05.dat", {Linea("02", "fijo.gif", "f"), Linea("02", "otra.gif", "r"),
                                    Linea("02", "nombre_muy_largo.gif", "r")});
    escribe("ultimo05.dat", "otra.gif");
    ASSERT_EQ(carga(), "1");
    EXPECT_EQ(estado.datos.PosicionUltimo, 1);

    escribe("ultimo05.dat", "nombre_muy_larg");
    ASSERT_EQ(carga(), "1");
    EXPECT_EQ(estado.datos.PosicionUltimo, 1) << "kept from the loading before";

    QFile::remove(ruta("ultimo05.dat"));
    ASSERT_EQ(carga(), "1");
    EXPECT_FALSE(estado.datos.HayUltimo);
}

TEST_F(CargaPublicidadPrueba, LinesOutOfDateOrWithoutDatesArePassedOver) {
    ponImagen("a.gif");
    escribeCifrado("public05.dat", {Linea("02", "a.gif", "r", "01022001", "01022001", "HOY"),
                                    Linea("02", "a.gif", "r", "01012001", "31012001", "AYER"),
                                    Linea("02", "a.gif", "r", "02022001", "31122001", "MANANA"),
                                    Linea("03", "a.gif", "r", "", "", "OTRA"),
                                    Linea("02", "a.gif", "r", "31022001", "31122001", "MALA"),
                                    Linea("02", "a.gif", "r").left(323), "   ",
                                    Linea("02", "a.gif", "R", "01012001", "31122001", "DESPUES")});
    ASSERT_EQ(carga(), "1");
    EXPECT_EQ(Identificadores(estado.datos), (QStringList{"HOY", "DESPUES"}));
}

TEST_F(CargaPublicidadPrueba, CounterFilesAreMadeReadyForToday) {
    for (const char* imagen : {"oferta.gif", "hoy.gif", "sinpunto"}) ponImagen(imagen);
    escribeCifrado("public05.dat", {Linea("02", "oferta.gif", "r"), Linea("02", "hoy.gif", "r"),
                                    Linea("02", "sinpunto", "r")});
    escribe("oferta.D05", Esperado("oferta_antes.D05"));
    fechaDeEscritura("oferta.D05", QDate(2001, 1, 31));
    escribe("hoy.D05", "3    12   \r\n");
    fechaDeEscritura("hoy.D05", QDate(2001, 2, 1));

    ASSERT_EQ(carga(), "1");
    EXPECT_EQ(lee("oferta.D05"), Esperado("oferta_dia_siguiente.D05"));
    EXPECT_EQ(lee("hoy.D05"), "3    12   \r\n");
    EXPECT_FALSE(existe("D05"));
}

TEST_F(CargaPublicidadPrueba, RotatingLinksFollowTheFixedOnesAndTheRestOfTheBarIsHidden) {
    QStringList lineas;
    for (int n = 0; n < 22; ++n) {
        const QString imagen = QStringLiteral("e%1.gif").arg(n);
        ponImagen(imagen);
        lineas << Linea("01", imagen, n < 2 ? "f" : "r", "01012001", "31122001", QString::number(n));
    }
    escribeCifrado("public05.dat", lineas);
    ASSERT_EQ(carga(), "1");
    EXPECT_EQ(estado.datos.NumEnlacesFijos, 2);
    EXPECT_EQ(estado.datos.NumEnlacesRotativos, 20);
    ASSERT_EQ(barra.imagenes.size(), 14u);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(barra.imagenes[i].tag, QString::number(i)) << i;
    EXPECT_EQ(barra.botones, std::make_pair(false, true));
    EXPECT_EQ(estado.datos.FinVentanaEnlaces, 14);

    ImagenesPrueba pocas;
    escribeCifrado("public05.dat", lineas.mid(1, 3));
    ASSERT_EQ(CargaPublicidad(estado, pocas), "1");
    EXPECT_EQ(pocas.imagenes[2].tag, "3");
    EXPECT_FALSE(pocas.imagenes[2].oculta);
    for (int i = 3; i < 14; ++i) EXPECT_TRUE(pocas.imagenes[i].oculta) << i;
    EXPECT_EQ(pocas.botones, std::make_pair(false, false));
}

TEST_F(CargaPublicidadPrueba, AnEmptyOrMissingDataFile) {
    ponImagen("a.gif");
    escribeCifrado("public05.dat", {Linea("02", "a.gif", "f"), Linea("01", "a.gif", "r")});
    ASSERT_EQ(carga(), "1");

    escribe("public05.dat", "");
    ImagenesPrueba vacia;
    ASSERT_EQ(CargaPublicidad(estado, vacia), "1");
    EXPECT_FALSE(estado.datos.HayBanners);
    EXPECT_TRUE(estado.datos.TablaBanners.empty());
    EXPECT_EQ(estado.datos.NumEnlacesRotativos, 0);
    for (int i = 0; i < 14; ++i) EXPECT_TRUE(vacia.imagenes[i].oculta) << i;
    EXPECT_EQ(vacia.botones, std::make_pair(false, false));

    QFile::remove(ruta("public05.dat"));
    EXPECT_EQ(carga(), "2 no existe la ruta o el fichero de publicidad");
    EXPECT_FALSE(estado.datos.HayBanners);
}

TEST_F(CargaPublicidadPrueba, AFailureEndsTheReadingWithItsNumberAndKeepsWhatWasRead) {
    for (const char* imagen : {"a.gif", "b.gif", "c.gif"}) ponImagen(imagen);
    escribeCifrado("public05.dat", {Linea("02", "a.gif", "r", "01012001", "31122001", "A"),
                                    Linea("02", "b.gif", "r", "01012001", "31122001", "B"),
                                    Linea("02", "c.gif", "r", "01012001", "31122001", "C")});
    // What stands where b's counter file goes is no file.
    QDir().mkpath(ruta("b.D05"));
    const QString resultado = carga();
    EXPECT_TRUE(resultado.startsWith("75 ")) << resultado.toStdString();
    EXPECT_GT(resultado.size(), 4);
    EXPECT_EQ(Identificadores(estado.datos), (QStringList{"A", "B"}));
    EXPECT_EQ(barra.botones, std::make_pair(true, true)) << "the link bar is not filled";
}

TEST_F(CargaPublicidadPrueba, FiveThousandLinesAreLoaded) {
    ahora = QDateTime::currentDateTime();
    QStringList lineas;
    for (int n = 0; n < 5000; ++n) {
        const QString imagen = QStringLiteral("b%1.gif").arg(n % 10);
        if (n < 10) ponImagen(imagen);
        lineas << Linea(n % 2 ? "02" : "01", imagen, n % 3 ? "r" : "f", "01012000", "31129999",
                        QString::number(n));
    }
    escribeCifrado("public05.dat", lineas);
    QElapsedTimer reloj;
    reloj.start();
    ASSERT_EQ(carga(), "1");
    std::cout << "5000 lines loaded in " << reloj.elapsed() << " ms\n";
    EXPECT_EQ(estado.datos.TablaBanners.size(), 2500u);
    EXPECT_EQ(estado.datos.NumEnlacesFijos + estado.datos.NumEnlacesRotativos, 14 + 2500 - 834);
}

} // namespace
} // namespace publicidad
