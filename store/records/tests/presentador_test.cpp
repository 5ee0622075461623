/*
 * Checks how the 256-byte record of DATOS/IMPM1600.DAT is saved and read. Twelve values fill bytes
 * 0 to 165, and the 90 bytes after them, which the test does not set, must survive the save. A
 * missing file must read as blanks.
 */
#include "store/records/reg_presentador.h"

#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace records::presentador {
namespace {

TEST(Presentador, SavedRecordMatchesTheLayoutByteForByteAndKeepsTheLastField) {
    testkit::TempProgramFolder folder;
    const QByteArray otroPrograma = QByteArray("ESCRITO POR OTRO PROGRAMA \xE9\x01").leftJustified(90, '#');
    // The x filler exposes a field that does not blank its full width: 12345678Z in 13 bytes must
    // be followed by four blanks, not xxxx.
    folder.writeFile("DATOS/IMPM1600.DAT", QByteArray(166, 'x') + otroPrograma);

    files::Record registro = leeRegistro(folder.dataFolder(), Fichero);
    const char* valores[] = {
        "12345678Z", "GESTORIA ALBA SL", "912345678", "28005",           "TOLEDO", "12", "B", "3",
        "IZQ",       "MADRID",           "MADRID",    "ALBA RUIZ, PILAR"};
    // Values and fields are paired by index, so valores must follow the order of Datos.
    for (std::size_t i = 0; i < Datos.size(); ++i) Datos[i].graba(registro, valores[i]);
    grabaRegistro(folder.dataFolder(), Fichero, registro);

    const QByteArray expected =
        QByteArray("12345678Z    ") + QByteArray("GESTORIA ALBA SL").leftJustified(32, ' ') + "912345678 " +
        "28005" + QByteArray("TOLEDO").leftJustified(20, ' ') + "12 " + "B  " + "3  " + "IZQ" +
        QByteArray("MADRID").leftJustified(19, ' ') + QByteArray("MADRID").leftJustified(15, ' ') +
        QByteArray("ALBA RUIZ, PILAR").leftJustified(40, ' ') + otroPrograma;
    ASSERT_EQ(expected.size(), 256);
    EXPECT_EQ(folder.readFile("DATOS/IMPM1600.DAT"), expected);
}

TEST(Presentador, MissingFileReadsBlankAndIsMadeByTheFirstWrite) {
    testkit::TempProgramFolder folder;
    EXPECT_EQ(leeRegistro(folder.dataFolder(), Fichero).bytes(), QByteArray(256, ' '));
    // Reading must not create the file; the write below does.
    EXPECT_FALSE(folder.exists("DATOS/IMPM1600.DAT"));
    grabaRegistro(folder.dataFolder(), Fichero, files::Record(QByteArray(256, 'p'), 256));
    EXPECT_EQ(folder.readFile("DATOS/IMPM1600.DAT"), QByteArray(256, 'p'));
}

} // namespace
} // namespace records::presentador
