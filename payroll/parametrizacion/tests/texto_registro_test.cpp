/*
 * Checks how a layout text is stored in its file, down to the bytes, and how the print settings at
 * its end are read and changed. Files are made by hand in a temporary program folder, read through
 * the code under test, written back and compared as raw bytes. The later tests go through
 * ficheroParametros, which turns a kind of layout and a company code into a path.
 */
#include "payroll/parametrizacion/fichero_parametros.h"
#include "payroll/parametrizacion/texto_registro.h"

#include "testkit/raised_error.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace rendak {
namespace {

// The low byte goes first: 1433 gives 0x99 and then 0x05.
QByteArray cuenta(int n) {
    return QByteArray(1, char(n & 0xFF)) + QByteArray(1, char(n >> 8));
}

// A layout file as the editor leaves it: count 1433 (0x0599), the text in Windows-1252 and padding that
// carries no meaning.
QByteArray ficheroEditor(const QByteArray& texto, const QByteArray& relleno) {
    return cuenta(int(texto.size())) + texto + relleno;
}

TEST(TextoRegistro, ReadsAndWritesBackTheSameBytesWhateverThePadding) {
    testkit::TempProgramFolder carpeta;
    // The literal is split after \xD1 because the A that follows is a hexadecimal digit and would
    // be read as part of the escape. The visible part is 8 bytes, and blanks bring it to 1433.
    const QByteArray texto = QByteArray("  PE\xD1"
                                        "A,1") +
                             QByteArray(1433 - 8, ' ');
    // The length 8 is given because the data begins with a zero byte, at which a plain C string
    // would end. Count and text take 1435 bytes, so 165 are left for padding.
    const QByteArray relleno = QByteArray("\x00\xFF"
                                          "basura",
                                          8)
                                   .leftJustified(1600 - 1435, '\x7F');
    const QString ruta = carpeta.writeFile("DATOS/PAR00001.DAT", ficheroEditor(texto, relleno));

    const std::optional<QString> leido = leeTextoRegistro(ruta, 1600);
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->size(), 1433);
    EXPECT_TRUE(leido->startsWith(QString::fromUtf8("  PEÑA,1")));
    // A shorter record length reaches the same text; the file may end right after it.
    EXPECT_EQ(leeTextoRegistro(ruta, 1580), leido);
    carpeta.writeFile("DATOS/CORTO.DAT", ficheroEditor(texto, {}));
    EXPECT_EQ(leeTextoRegistro(carpeta.path("DATOS/CORTO.DAT"), 1600), leido);

    // Writing the same text over the file must keep the old padding, and the short file must not
    // grow to 1600 bytes.
    grabaTextoRegistro(ruta, 1600, *leido);
    EXPECT_EQ(carpeta.readFile("DATOS/PAR00001.DAT"), ficheroEditor(texto, relleno));
    grabaTextoRegistro(carpeta.path("DATOS/CORTO.DAT"), 1600, *leido);
    EXPECT_EQ(carpeta.readFile("DATOS/CORTO.DAT"), ficheroEditor(texto, {}));
}

TEST(TextoRegistro, ANewFileTakesAWholeRecordPaddedWithBlanks) {
    testkit::TempProgramFolder carpeta;
    grabaTextoRegistro(carpeta.path("DATOS/FAC00002.DAT"), 2200, QString::fromUtf8("ÑA"));
    EXPECT_EQ(carpeta.readFile("DATOS/FAC00002.DAT"), (cuenta(2) + "\xD1"
                                                                   "A")
                                                          .leftJustified(2200, ' '));
    // A character outside the page is one byte, and counted as one.
    grabaTextoRegistro(carpeta.path("DATOS/FAC00004.DAT"), 20, QStringLiteral("A\U0001F600B"));
    EXPECT_EQ(carpeta.readFile("DATOS/FAC00004.DAT"), (cuenta(3) + "A?B").leftJustified(20, ' '));
    EXPECT_FALSE(leeTextoRegistro(carpeta.path("DATOS/FAC00003.DAT"), 2200));
    // A record of 20 bytes has room for 18 characters after its count.
    EXPECT_RAISES(grabaTextoRegistro(carpeta.path("DATOS/X.DAT"), 20, QString(19, u'x')), 59);
}

TEST(TextoRegistro, ADamagedFileIsToldByNameAndNeverReadAsALayout) {
    struct Caso {
        const char* que;
        QByteArray bytes;
        int error;
        const char* dice;
    } casos[] = {
        {"one byte", QByteArray(1, '\x05'), 62, "termina antes de su longitud"},
        {"count beyond the record", cuenta(1599) + QByteArray(1598, ' '), 59, "1599 caracteres"},
        {"cut short", cuenta(1433) + QByteArray(700, ' '), 62, "termina tras 700"},
    };
    testkit::TempProgramFolder carpeta;
    for (const Caso& c : casos) {
        const QString ruta = carpeta.writeFile("DATOS/PAR00001.DAT", c.bytes);
        try {
            leeTextoRegistro(ruta, 1600);
            ADD_FAILURE() << c.que << ": read as a layout";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), c.error) << c.que;
            EXPECT_TRUE(error.description().contains("PAR00001.DAT")) << c.que;
            EXPECT_TRUE(error.description().contains(c.dice))
                << c.que << ": " << error.description().toStdString();
        }
    }
    // A file created and never written holds no text.
    EXPECT_EQ(leeTextoRegistro(carpeta.writeFile("DATOS/VACIO.DAT", {}), 1600), QString());
}

TEST(FicheroParametros, NamesMatchWithoutRegardToCaseAndStayInTheDataFolder) {
    testkit::TempProgramFolder carpeta;
    carpeta.writeFile("DATOS/Par00001.DAT", cuenta(3) + "abc");
    // The path returned keeps the spelling on disk, "Par00001.DAT"; when no file matches, the name
    // is built with the capital prefix, as for company 00009 below.
    EXPECT_EQ(ficheroParametros(carpeta.dataFolder(), ParametrosOficial, "00001"),
              carpeta.path("DATOS/Par00001.DAT"));
    EXPECT_EQ(leeTextoRegistro(ficheroParametros(carpeta.dataFolder(), ParametrosOficial, "00001"), 1600),
              QString("abc"));
    EXPECT_EQ(ficheroParametros(carpeta.dataFolder(), ParametrosFactura, "00009"),
              carpeta.path("DATOS/FAC00009.DAT"));
    // A company code that would lead out of the data folder raises 52.
    EXPECT_RAISES(ficheroParametros(carpeta.dataFolder(), ParametrosOficial, "/../x"), 52);
}

TEST(FicheroParametros, PrintSettingsAreTheLastEighteenCharacters) {
    testkit::TempProgramFolder carpeta;
    const QString ruta = carpeta.path("DATOS/PAR00001.DAT");
    EXPECT_FALSE(grabaAjustesFichero(ruta, ParametrosOficial, {"297", "-3", "5"}))
        << "no file, nothing written";
    EXPECT_FALSE(carpeta.exists("DATOS/PAR00001.DAT"));

    // 1415 characters of layout and 18 of settings make the 1433 of the official model.
    const QString texto = QString(1415, u'x') + QString(18, u' ');
    grabaTextoRegistro(ruta, 1600, texto);
    ASSERT_TRUE(grabaAjustesFichero(ruta, ParametrosOficial, {" 297 ", "-3", "5"}));
    // Each setting is trimmed and right-aligned in six characters, and the x's before them must
    // stay untouched.
    EXPECT_EQ(leeTextoRegistro(ruta, 1600), QString(1415, u'x') + "   297    -3     5");
    const std::optional<AjustesPapel> ajustes = leeAjustesFichero(ruta, ParametrosOficial);
    ASSERT_TRUE(ajustes);
    EXPECT_EQ(ajustes->papel, "297");
    EXPECT_EQ(ajustes->vertical, "-3");
    EXPECT_EQ(ajustes->horizontal, "5");

    // A blank layout (every box empty) is left as it is.
    const QString blanco(2189, u' ');
    grabaTextoRegistro(carpeta.path("DATOS/FAC00001.DAT"), 2200, blanco);
    const QByteArray antes = carpeta.readFile("DATOS/FAC00001.DAT");
    // The return value tells the caller that nothing was written, and the bytes are compared to
    // prove it.
    EXPECT_FALSE(grabaAjustesFichero(carpeta.path("DATOS/FAC00001.DAT"), ParametrosFactura, {"297", "", ""}));
    EXPECT_EQ(carpeta.readFile("DATOS/FAC00001.DAT"), antes);
}

TEST(FicheroParametros, ABlankHorizontalOffsetKeepsTheOtherSettingsInPlace) {
    // The last six blanks are the horizontal offset. If they were trimmed off before counting back
    // from the end, 297 and 4 would be read from the wrong places.
    const QString texto = QString(2171, u'x') + "   297     4      ";
    const AjustesPapel ajustes = leeAjustes(texto);
    EXPECT_EQ(ajustes.papel, "297");
    EXPECT_EQ(ajustes.vertical, "4");
    EXPECT_EQ(ajustes.horizontal, "");
    EXPECT_EQ(conAjustes(texto, ajustes), texto);
}

} // namespace
} // namespace rendak
