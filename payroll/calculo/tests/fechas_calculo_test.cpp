// Dates of the calculation read from their text.

#include "payroll/calculo/fechas_calculo.h"

#include <gtest/gtest.h>

namespace {

using rendak::LeePartesFecha;

// Day, month and year as whole numbers the way the general text-to-number reading gives them (signs and
// spaces around the digits included), -1 for a part that is none; a two-digit year takes its century.
TEST(FechasCalculo, PartsOfADateReadAsTheGeneralNumberReadingDoes) {
    const struct {
        const char16_t* texto;
        int dia, mes, anio;
    } casos[] = {
        {u"01/05/24", 1, 5, 2024},
        {u"31/12/1999", 31, 12, 1999},
        {u"00/00/00", 0, 0, 2000},
        {u"9/5/2024", -1, -1, 2024},
        {u"1 /05/24", 1, 5, 2024},
        {u" 1/05/24", 1, 5, 2024},
        {u"+1/-5/+024", 1, -5, 24},
        {u"-1/05/-024", -1, 5, -24},
        {u"ab/cd/efgh", -1, -1, -1},
        {u"01/05/2", 1, 5, -1},
        {u"01/05/202", 1, 5, -1},
        {u"01/05/20245", 1, 5, -1},
        {u"01/05", 1, 5, -1},
        {u"01", 1, -1, -1},
        {u"", -1, -1, -1},
        {u"01/05/24 ", 1, 5, -1},
        {u"01/05/ 24", 1, 5, -1},
        {u"٠١/٠٥/٢٠٢٤", -1, -1, -1},
        {u"１２/０５/24", -1, -1, 2024},
        {u"12.05.2024", 12, 5, 2024},
        {u"12/05/0000", 12, 5, 0},
        {u"12/05/-1", 12, 5, -1},
        {u"99/99/9999", 99, 99, 9999},
        {u"01/05/2024 10:00", 1, 5, -1},
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf16(c.texto);
        const rendak::PartesFecha p = LeePartesFecha(texto);
        EXPECT_EQ(p.dia, c.dia) << texto.toStdString();
        EXPECT_EQ(p.mes, c.mes) << texto.toStdString();
        EXPECT_EQ(p.anio, c.anio) << texto.toStdString();
    }
}

} // namespace
