// The input file of the tax agency's printing program for return 110, against a line written by hand from
// the record's table, and its pieces: the name split and the program's arguments.
#include "taxforms/declaraciones/laser_110.h"

#include "../../core/tests/ventana_prueba.h"

#include "store/records/reg_datos_generales.h"

#include "platform/files/file_steps.h"
#include "platform/files/record.h"
#include "platform/runtime/error.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace fiscarn::prueba {
namespace {

// A return 110 on screen: boxes 1 to 55, empty but for `textos`.
VentanaPrueba declaracion(const std::map<int, QString>& textos) {
    std::map<int, VentanaPrueba::Caja> cajas;
    for (int i = 1; i <= 55; ++i) cajas[i] = {};
    for (const auto& [i, texto] : textos) cajas[i].texto = texto;
    return VentanaPrueba(cajas);
}

QByteArray lee(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

TEST(Laser110, TheLineIsTheRecordOfTheTable) {
    const VentanaPrueba v = declaracion({{1, "Madrid"},
                                         {3, "28047"},
                                         {4, "00001"},
                                         {5, "2001"},
                                         {6, "3T"},
                                         {7, "B-12345678"},
                                         {8, "Muñoz Perez Ana"},
                                         {9, "CL"},
                                         {10, "Cañada Real"},
                                         {11, "12"},
                                         {12, "A"},
                                         {13, "3º"},
                                         {14, "B"},
                                         {15, "28801"},
                                         {16, "Alcalá de Henares"},
                                         {17, "Madrid"},
                                         {18, "91 555 12 34"},
                                         {19, "3"},
                                         {20, "1234,5"},
                                         {21, "-150"},
                                         {24, "-0,60"},
                                         {26, "1000"},
                                         {27, "150,49"},
                                         {43, "301"},
                                         {45, "X"},
                                         {47, "1234,56"},
                                         {48, "2100"},
                                         {49, "0001"},
                                         {50, "12"},
                                         {51, "1234567890"},
                                         {52, "Alcalá de He"},
                                         {53, "05"},
                                         {54, "Marzo"},
                                         {55, "2001"}});
    const QByteArray ceros6(6, '0');
    const QByteArray ceros12(12, '0');
    QByteArray esperado;
    esperado += "110";                                          // 1-3 model
    esperado += "01";                                           // 4-5
    esperado += " ";                                            // 6
    esperado += "28047";                                        // 7-11 administration code
    esperado += "B12345678";                                    // 12-20 NIF, its last nine
    esperado += QByteArray("MU\xA5OZ PEREZ").leftJustified(30); // 21-50 surnames
    esperado += QByteArray("ANA").leftJustified(15);            // 51-65 first name
    esperado += "CL";                                           // 66-67 street type
    esperado += "CA\xA5"
                "ADA REAL      ";       // 68-84 street (17)
    esperado += "12  ";                 // 85-88 number
    esperado += "A ";                   // 89-90 staircase
    esperado += "3\xA7";                // 91-92 floor
    esperado += "B ";                   // 93-94 door
    esperado += "28801";                // 95-99 post code
    esperado += "ALCALA DE HENARES   "; // 100-119 municipality (20)
    esperado += "MADRID         ";      // 120-134 province (15)
    esperado += "915551234";            // 135-143 telephone: the first nine digits
    esperado += "2001";                 // 144-147 year
    esperado += "3";                    // 148 quarter
    esperado += "000003";               // 149-154 box 01
    esperado += "000000001235";         // 155-166 box 02, 1234,5 rounded
    esperado += "N00000000150";         // 167-178 box 03, negative
    esperado += ceros6 + ceros12;       // 179-196 boxes 04 and 05, empty
    esperado += "N00000000001";         // 197-208 box 06, -0,60 rounds to 1
    esperado += ceros6;                 // 209-214 box 07
    esperado += "000000001000";         // 215-226 box 08
    esperado += "000000000150";         // 227-238 box 09, 150,49 rounded
    for (int fila = 0; fila < 5; ++fila) esperado += ceros6 + ceros12 + ceros12; // boxes 10 to 24
    esperado += "000000000301";                                                  // 389-400 box 25
    esperado += " X ";                                                           // 401-403 marks
    esperado += "000000001234"; // 404-415 amount paid, decimals cut
    esperado += "2100"
                "0001"
                "12"
                "1234567890";       // 416-435 debit account
    esperado += "ALCALA DE HE    "; // 436-451 place (16)
    esperado += "05";               // 452-453 day
    esperado += "MARZO     ";       // 454-463 month (10)
    esperado += "2001";             // 464-467 year
    esperado += "\r\n";
    ASSERT_EQ(esperado.size(), 469);

    testkit::TempProgramFolder carpeta;
    const QString ruta = carpeta.programFolder() + "M110";
    EscribeFicheroLaser(ruta, LineaLaser110(v));
    EXPECT_EQ(lee(ruta), esperado);
}

// Every field keeps its width, whatever the boxes hold: empty ones, and longer texts cut.
TEST(Laser110, EmptyAndLongBoxesKeepTheWidths) {
    const QString vacia = LineaLaser110(declaracion({}));
    EXPECT_EQ(vacia.size(), 467);
    EXPECT_EQ(vacia.mid(148, 252), QString(252, u'0')) << "every box 0";
    EXPECT_EQ(vacia.mid(403, 12), QString(12, u'0'));
    const QString larga = LineaLaser110(declaracion({{10, QString(40, u'x')}, {16, QString(30, u'y')}}));
    EXPECT_EQ(larga.size(), 467);
    EXPECT_EQ(larga.mid(67, 17), QString(17, u'X'));
    EXPECT_EQ(larga.mid(99, 20), QString(20, u'Y'));
}

// The mend: a character outside the Basic Multilingual Plane took two characters of its field and one byte of
// the file, so that the line came out short and every later field one byte early.
TEST(Laser110, EachFieldIsCountedInTheBytesOfTheFile) {
    testkit::TempProgramFolder carpeta;
    const QString ruta = carpeta.programFolder() + "M110";
    EscribeFicheroLaser(ruta, LineaLaser110(declaracion({{10, "Mayor \U0001F600 bajo"}, {11, "12"}})));
    const QByteArray linea = lee(ruta);
    ASSERT_EQ(linea.size(), LongitudLaser110 + 2);
    EXPECT_EQ(linea.mid(67, 17), "MAYOR ? BAJO     ");
    EXPECT_EQ(linea.mid(84, 4), "12  ");
    EXPECT_EQ(linea.mid(148, 6), "000000") << "the settlement where it belongs";

    // A line of any other length is refused before the file is touched.
    try {
        EscribeFicheroLaser(ruta, QString(466, u'X'));
        ADD_FAILURE() << "a short line was written";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 5);
        EXPECT_EQ(error.description(),
                  "Modelo 110, fichero " + ruta + ": la línea tiene 466 bytes en lugar de 467.");
    }
    EXPECT_EQ(lee(ruta), linea);
}

// The mend: an amount too wide for its field stops the line instead of losing its leading digits.
// A count, an amount or the payment wider than its field refuses the line, naming the box and what it holds.
TEST(Laser110, AnAmountWiderThanItsFieldIsRefused) {
    const struct {
        int caja;
        const char* texto;
        const char* dicho;
    } casos[] = {
        {19, "1234567", "La casilla 01 lleva 1234567, que no cabe en las 6 cifras"},
        {21, "-1234567890123", "La casilla 03 lleva -1234567890123, que no cabe en las 12 cifras"},
        {47, "1234567890123", "El importe del ingreso lleva 1234567890123, que no cabe en las 12 cifras"}};
    for (const auto& c : casos) {
        try {
            LineaLaser110(declaracion({{c.caja, c.texto}}));
            ADD_FAILURE() << "no error for box " << c.caja;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 6);
            EXPECT_EQ(error.description(),
                      QString::fromUtf8(c.dicho) + " que le da la entrada de la impresión en láser.");
        }
    }
}

TEST(Laser110, TheNameIsSplitIntoSurnamesAndFirstName) {
    const struct {
        const char* nombre;
        const char* apellidos;
        const char* primero;
    } casos[] = {
        {"AAAAAA BBBBB CCCC", "AAAAAA BBBBB", "CCCC"},
        {"AAAAAA BBBBB", "AAAAAA", "BBBBB"},
        {"AAAAAA", "AAAAAA", ""},
        {"Índice Ruiz Gil", " NDICE", "RUIZ GIL"},
        {"Peña Gil, Eva", "PEÑA GIL", " EVA"},
        {"Talleres del Norte S L", "TALLERES DEL", "NORTE S L"},
        // The mend: a name of 53 characters without a blank stopped the print with an error.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZA", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", ""},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        const auto [apellidos, primero] = DivideNombre(QString::fromUtf8(c.nombre));
        EXPECT_EQ(apellidos, QString::fromUtf8(c.apellidos).leftJustified(30)) << c.nombre;
        EXPECT_EQ(primero, QString::fromUtf8(c.primero).leftJustified(15)) << c.nombre;
    }
}

TEST(Laser110, TheProgramsOptionsComeFromTheGeneralSettings) {
    namespace generales = records::datos_generales;
    const struct {
        const char* fuentes;
        const char* copia;
        const char* puerto;
        QStringList argumentos;
        const char* linea; // as the command line gives them, each after one blank
    } casos[] = {
        {"S", "S", "P1", {"/p/M110", "S", "A", "P1"}, "/p/M110 S A P1"},
        {"N", "S", "P1", {"/p/M110", "", "A", "P1"}, "/p/M110  A P1"},
        {"S", "N", "P3", {"/p/M110", "S", "", "P3"}, "/p/M110 S  P3"},
        {" ", "s", "P2", {"/p/M110", "", "", "P2"}, "/p/M110   P2"},
    };
    for (const auto& c : casos) {
        files::Record generalesRegistro(300);
        generales::CargaFuentesLaser.graba(generalesRegistro, c.fuentes);
        generales::CopiaInteresado.graba(generalesRegistro, c.copia);
        generales::PuertoLaser.graba(generalesRegistro, c.puerto);
        const QStringList argumentos = ArgumentosLaser("/p/M110", generalesRegistro);
        EXPECT_EQ(argumentos, c.argumentos) << c.fuentes << c.copia << c.puerto;
        EXPECT_EQ(argumentos.join(u' '), c.linea);
    }
}

// The file is put in place in one step: a write stopped at any step leaves the old file or the new one.
TEST(Laser110, AWriteStoppedAtAnyStepLeavesTheOldFileOrTheNew) {
    testkit::TempProgramFolder carpeta;
    const QString ruta = carpeta.programFolder() + "M110";
    const QString linea = LineaLaser110(declaracion({{5, "2001"}}));
    static int pasos = 0;
    static int falla = 0;
    for (falla = 1;; ++falla) {
        EscribeFicheroLaser(ruta, QString(467, u'V'));
        const QByteArray anterior = lee(ruta);
        pasos = 0;
        files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
        bool escrito = true;
        try {
            EscribeFicheroLaser(ruta, linea);
        } catch (const rt::Error&) {
            escrito = false;
        }
        files::setFileStepWatcher(nullptr);
        const QByteArray queda = lee(ruta);
        EXPECT_TRUE(queda == anterior || queda.startsWith("11001")) << falla;
        EXPECT_EQ(QDir(carpeta.programFolder()).entryList({"*M110*"}, QDir::Files | QDir::Hidden),
                  QStringList{"M110"})
            << falla;
        if (escrito) break;
        ASSERT_LT(falla, 10);
    }
    EXPECT_GT(falla, 1);
}

} // namespace
} // namespace fiscarn::prueba
