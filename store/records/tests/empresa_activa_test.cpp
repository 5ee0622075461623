#include "store/records/reg_empresa_activa.h"

#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace records::empresa_activa {
namespace {

TEST(EmpresaActiva, SavedRecordMatchesTheLayoutByteForByteAndKeepsTheReservedBytes) {
    testkit::TempProgramFolder folder;
    // Reserved bytes that no field owns, with values outside ASCII and a NUL among them.
    QByteArray before = QByteArray(76, ' ') + QByteArray("\xF1reservado\x00\xFF", 12);
    before = before.leftJustified(255, '.');
    folder.writeFile("DATOS/NOMM0999.DAT", before);

    files::Record registro = leeRegistro(folder.dataFolder(), Fichero);
    Codigo.graba(registro, "00012");
    Nombre.graba(registro, QString::fromUtf8("CONSTRUCCIONES PEÑAFIEL Y ASOCIADOS DE LA SIERRA NORTE SL"));
    Anio.graba(registro, "02");
    Fecha.graba(registro, "15/03/02");
    Imputacion.graba(registro, "X");
    CambioEuro.graba(registro, "166,386");
    grabaRegistro(folder.dataFolder(), Fichero, registro);

    const QByteArray expected = QByteArray("00012") +
                                QByteArray("CONSTRUCCIONES PE\xD1"
                                           "AFIEL Y ASOCIADOS DE LA SIERRA NORT") + // cut at 53
                                QByteArray("02") +
                                QByteArray("15/03/02") + QByteArray("X") + QByteArray("166,386") +
                                before.mid(76);
    ASSERT_EQ(expected.size(), 255);
    EXPECT_EQ(folder.readFile("DATOS/NOMM0999.DAT"), expected);
    EXPECT_EQ(Nombre.lee(leeRegistro(folder.dataFolder(), Fichero)).size(), 53);
}

TEST(EmpresaActiva, MissingFileReadsAsNoCompany) {
    testkit::TempProgramFolder folder;
    const files::Record registro = leeRegistro(folder.dataFolder(), Fichero);
    EXPECT_EQ(registro.bytes(), QByteArray(255, ' '));
    EXPECT_FALSE(hayEmpresa(registro));
}

TEST(EmpresaActiva, OpeningValues) {
    struct Case {
        const char* codigo;
        const char* anio;
        const char* cambio;
        const char* anioEsperado;
        const char* cambioEsperado;
    };
    const Case cases[] = {
        {"     ", "  ", "       ", "03", "166,386"}, // nothing set up: working year and the standard rate
        {"00000", "99", "166,386", "03", "166,386"}, // code 0 is no company either
        {"00012", "01", "0,5    ", "01", "166,386"}, // a rate whose whole part is 0 is replaced
        {"00012", "01", "200    ", "01", "200    "},
        {"ABCDE", "01", "1,2    ", "03", "1,2    "}, // letters are no company
    };
    for (const Case& c : cases) {
        files::Record registro(Fichero.longitud);
        Codigo.graba(registro, c.codigo);
        Anio.graba(registro, c.anio);
        CambioEuro.graba(registro, c.cambio);
        aplicaValoresIniciales(registro, "03");
        EXPECT_EQ(Anio.lee(registro), c.anioEsperado) << c.codigo;
        EXPECT_EQ(CambioEuro.lee(registro), c.cambioEsperado) << c.codigo << " " << c.cambio;
    }
}

// Only a code of five digits and a year of two make a company's file names; what cannot be a code or a
// year is damage, which the start-up reports, never part of a file name.
TEST(EmpresaActiva, ACompanyNeedsACodeOfDigitsAndAYearOfDigits) {
    struct Case {
        QString codigo;
        QString anio;
        bool empresa;
        bool danado;
    };
    const Case cases[] = {
        {"00012", "02", true, false},
        {"     ", "02", false, false},
        {"00000", "ZZ", false, false},
        {"-0001", "02", false, true},
        {QString("1") + QChar(0) + QChar(0) + QChar(0) + QChar(0), "02", false, true},
        {"0001\t", "02", false, true},
        {"00001", "ZZ", false, true},
        {"00001", " 2", false, true},
        {"ABCDE", "01", false, true},
    };
    for (const Case& c : cases) {
        files::Record registro(Fichero.longitud);
        Codigo.graba(registro, c.codigo);
        Anio.graba(registro, c.anio);
        EXPECT_EQ(hayEmpresa(registro), c.empresa) << c.codigo.toStdString() << " " << c.anio.toStdString();
        EXPECT_EQ(estaDanado(registro), c.danado) << c.codigo.toStdString() << " " << c.anio.toStdString();
    }
}

} // namespace
} // namespace records::empresa_activa
