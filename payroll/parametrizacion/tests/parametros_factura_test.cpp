/*
 * Checks the invoice layout text, where a row stores a code, a description and a 35-character
 * block of column positions. Callers give the column starts once, and encoding works out the
 * position of each described row from them. Decoding takes the starts back from the block of the
 * first list row. The tests cover field positions, the row spacing, refused starts and texts cut
 * short.
 */
#include "payroll/parametrizacion/parametros_factura.h"

#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace rendak::parametros_factura {
namespace {

QStringList vacios() {
    return QStringList(NumeroCampos, QString());
}

const QString Blanco7(7, u' ');

// The block of a row: the 35 characters after its description.
QString bloque(const QString& texto, int fila) {
    // The description is eight characters wide, hence the 8 added to its position.
    return texto.mid(posicion(campoFila(fila) + 1) + 8, LongitudBloque);
}

TEST(ParametrosFactura, FieldsAndRowsLieWhereTheLayoutPutsThem) {
    const struct {
        int campo;
        int caracter;
    } casos[] = {{0, 1},      {17, 120},   {18, 127},   {19, 134},   {20, 177},   {80, 1677},
                 {81, 1684},  {82, 1727},  {103, 1874}, {104, 1881}, {105, 1888}, {111, 2038},
                 {112, 2081}, {124, 2165}, {125, 2172}, {127, 2184}};
    // The table counts characters from 1 and posicion from 0. From field 19 at 134 to field 20 at
    // 177 there are 43 characters: 8 of description and 35 of block.
    for (const auto& c : casos) EXPECT_EQ(posicion(c.campo) + 1, c.caracter) << "field " << c.campo;
    EXPECT_EQ(codifica(vacios(), {}), QString(LongitudTexto, u' ')) << "every box empty: all blanks";
}

TEST(ParametrosFactura, DescribedRowsGoFourMillimetresApartAcrossBothLists) {
    QStringList campos = vacios();
    campos[campoFila(0)] = "001";
    campos[campoFila(0) + 1] = "SAL.BASE";
    campos[campoFila(1)] = "002"; // a code without description takes no line
    campos[campoFila(2) + 1] = "PL.CONV.";
    campos[campoFila(33) + 1] = "EMBARGO";
    // The second column has no start, so its seven characters stay blank in each row instead of
    // closing up.
    const QString texto = codifica(campos, {"020,100", "", "080,100", "120,100", "160,100"});
    ASSERT_EQ(texto.size(), LongitudTexto);
    EXPECT_EQ(bloque(texto, 0), "020,100" + Blanco7 + "080,100120,100160,100");
    EXPECT_EQ(bloque(texto, 1), QString(LongitudBloque, u' '));
    EXPECT_EQ(bloque(texto, 2), "020,104" + Blanco7 + "080,104120,104160,104");
    // The line count runs on from the accruals into the deductions: rows 0, 2 and 33 are the
    // described ones, so they print at 100, 104 and 108.
    EXPECT_EQ(bloque(texto, 33), "020,108" + Blanco7 + "080,108120,108160,108");
    EXPECT_EQ(texto.mid(126, 15), "    001SAL.BASE");

    const Parametrizacion p = decodifica(texto);
    EXPECT_EQ(p.campos, campos);
    EXPECT_EQ(p.inicios, (Columnas{"020,100", "", "080,100", "120,100", "160,100"}));
    EXPECT_EQ(codifica(p.campos, p.inicios), texto) << "decoded and encoded again, byte for byte";
}

TEST(ParametrosFactura, OnlyDeductionRowsDescribedTakeTheStartsAsTheyAre) {
    QStringList campos = vacios();
    campos[campoFila(32) + 1] = "EMBARGO";
    const QString texto = codifica(campos, {"020,100", "090,100", "", "", ""});
    EXPECT_EQ(bloque(texto, 32).left(14), "020,100090,100");
    // The first list row has no description: its block, and so the starts read back, are blank.
    EXPECT_EQ(decodifica(texto).inicios, Columnas{});
}

TEST(ParametrosFactura, ColumnStartsThatCannotBeStoredAreRefusedWithTheReason) {
    QStringList campos = vacios();
    // Filling the whole list makes its last row reach as far down as it can.
    for (int fila = 0; fila < FilasLista; ++fila) campos[campoFila(fila) + 1] = "X";
    const struct {
        Columnas inicios;
        const char* dice;
    } casos[] = {
        {{"20,100"}, "CCC,LLL"},
        {{"020;100"}, "CCC,LLL"},
        {{"", "", "", "", "abc,def"}, "Deducciones"},
        {{"020,900"}, "999"}, // 32 rows 4 mm apart from line 900 pass the sheet's three digits
    };
    for (const auto& c : casos) {
        try {
            codifica(campos, c.inicios);
            ADD_FAILURE() << c.dice;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 5);
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.dice)))
                << error.description().toStdString();
        }
    }
    // The last row lies 31 steps below the first: 872 + 31 * 4 = 996. A start of 876 would reach
    // 1000, which needs a fourth digit.
    EXPECT_NO_THROW(codifica(campos, {"020,872"})) << "the last row on line 996";
}

TEST(ParametrosFactura, AShortTextDecodesWithTheMissingFieldsEmpty) {
    QStringList campos = vacios();
    campos[0] = "015,019";
    campos[82] = "150,230";
    // Field 82 begins at character 1727, beyond the 1000 kept, while field 0 lies within them.
    const Parametrizacion p = decodifica(codifica(campos, {}).left(1000));
    EXPECT_EQ(p.campos[0], "015,019");
    EXPECT_EQ(p.campos[82], "");
    EXPECT_EQ(p.campos.size(), NumeroCampos);
}

} // namespace
} // namespace rendak::parametros_factura
