/*
 * Checks the official-model text field by field: where each one lies, how values are aligned and
 * trimmed, and which lists are refused. Expected positions are written as literals, so a change in
 * the field table shows up here.
 */
#include "payroll/parametrizacion/parametros_nomina.h"

#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace rendak::parametros_nomina {
namespace {

QStringList vacios() {
    return QStringList(NumeroCampos, QString());
}

TEST(ParametrosNomina, FieldsLieWhereTheLayoutPutsThem) {
    // 1-based character position and width of fields as the layout's field table gives them.
    const struct {
        int campo;
        int caracter;
        int ancho;
    } casos[] = {
        {0, 1, 7},      {17, 120, 7},   {18, 127, 7},   {19, 134, 8},   {20, 142, 7},
        {21, 149, 7},   {22, 156, 7},   {82, 591, 7},   {145, 1048, 7}, {146, 1055, 7},
        {167, 1202, 7}, {168, 1209, 7}, {169, 1216, 8}, {183, 1318, 7}, {184, 1325, 7},
        {186, 1339, 7}, {196, 1409, 7}, {197, 1416, 6}, {199, 1428, 6},
    };
    for (const auto& c : casos) {
        QStringList campos = vacios();
        campos[c.campo] = "X";
        const QString texto = codifica(campos);
        ASSERT_EQ(texto.size(), LongitudTexto);
        // Values are right-aligned, so a lone X falls on the field's last character and proves the
        // width too: field 19 starts at 134, is 8 wide and ends at 141.
        EXPECT_EQ(texto.indexOf('X') + 1, c.caracter + c.ancho - 1) << "field " << c.campo << " ends there";
        EXPECT_EQ(posicion(c.campo) + 1, c.caracter) << "field " << c.campo;
    }
    EXPECT_EQ(campoFila(0), 18);
    EXPECT_EQ(campoFila(31), 142);
    EXPECT_EQ(campoFila(32), PrimeraFilaDeduccion);
    EXPECT_EQ(campoFila(35), 180);
}

TEST(ParametrosNomina, ValuesAreRightAlignedAndComeBackTrimmed) {
    QStringList campos = vacios();
    campos[18] = "005";
    campos[19] = "EMBARGO";
    campos[20] = "019,065";
    // The blanks around the number are trimmed before it is aligned, so the expected list is
    // changed to "297" before the comparison.
    campos[197] = " 297 ";
    campos[198] = "-3";
    const QString texto = codifica(campos);
    EXPECT_EQ(texto.mid(126, 29), "    005 EMBARGO019,065       ");
    // The three print settings are six characters each and close the text.
    EXPECT_EQ(texto.right(18), "   297    -3      ");
    campos[197] = "297";
    EXPECT_EQ(decodifica(texto), campos);

    EXPECT_EQ(codifica(vacios()), QString(LongitudTexto, u' ')) << "every box empty";
    // An older, shorter text: the fields past its end are empty.
    QStringList corto = decodifica(texto.left(147));
    EXPECT_EQ(corto[19], "EMBARGO");
    // Field 20 starts at character 142, so a cut after 147 leaves six of its seven characters.
    EXPECT_EQ(corto[20], "019,06");
    EXPECT_EQ(corto[21], "");
    EXPECT_EQ(corto[197], "");
}

TEST(ParametrosNomina, AValueWiderThanItsFieldOrAWrongCountIsRefused) {
    QStringList campos = vacios();
    // Nine letters for a field of eight.
    campos[19] = "DEMASIADO";
    EXPECT_RAISES(codifica(campos), 5);
    EXPECT_RAISES(codifica(QStringList(199, QString())), 5);
}

} // namespace
} // namespace rendak::parametros_nomina
