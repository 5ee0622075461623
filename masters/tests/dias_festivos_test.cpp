/*
 * Checks the holiday list of a year given by its last two digits: first that stored day-and-month
 * fields come back valid and sorted, then how clicks on dates change the list. The click test
 * carries one object through all its steps, so every result depends on the clicks before it.
 */
#include "masters/dias_festivos.h"

#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace basteo::prueba {
namespace {

// A null QString compares equal to an empty one, so this padding matches unused fields of either
// kind.
QStringList vacios(int n) {
    return QStringList(n, QString());
}

TEST(DiasFestivos, StoredAsDayAndMonthInDateOrderTheRestEmpty) {
    const struct {
        const char* anio;
        QStringList leidos;
        QStringList guardados;
    } casos[] = {
        {"01", {"2512", "", "0601"}, QStringList{"0601", "2512"} + vacios(23)},
        // A day past its month's end runs on into the next month.
        {"01", {"2902"}, QStringList{"0103"} + vacios(24)},
        {"00", {"2902"}, QStringList{"2902"} + vacios(24)},
        {"01", {}, vacios(25)},
    };
    for (const auto& c : casos) {
        DiasFestivos festivos(c.anio);
        festivos.lee(c.leidos);
        EXPECT_EQ(festivos.campos(), c.guardados) << c.anio << " " << c.leidos.join(',').toStdString();
    }
    EXPECT_EQ(DiasFestivos("98").anio(), 1998);
    EXPECT_EQ(DiasFestivos("01").anio(), 2001);
}

TEST(DiasFestivos, AClickMarksOrUnmarksUpToTwentyFiveDaysAndNoSunday) {
    DiasFestivos festivos("01");
    const QDate domingo(2001, 3, 4);
    EXPECT_EQ(festivos.pulsa(domingo), DiasFestivos::Clic::Domingo);
    EXPECT_FALSE(festivos.marcado(domingo));
    EXPECT_EQ(festivos.pulsa(QDate(2001, 3, 19)), DiasFestivos::Clic::Marcado);
    EXPECT_EQ(festivos.pulsa(QDate(2001, 3, 19)), DiasFestivos::Clic::Desmarcado);

    // The list is empty again here. 1 January 2001 is a Monday, so skipping Sundays the 25th mark
    // falls on 29 January; 2 January is among them, and unmarking it below makes room for 25
    // December.
    for (QDate dia(2001, 1, 1); festivos.dias().size() < 25; dia = dia.addDays(1))
        if (dia.dayOfWeek() != Qt::Sunday) festivos.pulsa(dia);
    EXPECT_EQ(festivos.pulsa(QDate(2001, 12, 25)), DiasFestivos::Clic::Completo);
    EXPECT_FALSE(festivos.marcado(QDate(2001, 12, 25)));
    festivos.pulsa(QDate(2001, 1, 2));
    EXPECT_EQ(festivos.pulsa(QDate(2001, 12, 25)), DiasFestivos::Clic::Marcado);

    // A Sunday stored by a centre of another year is marked; a click takes it out.
    festivos.lee({"0403"});
    EXPECT_TRUE(festivos.marcado(domingo));
    EXPECT_EQ(festivos.pulsa(domingo), DiasFestivos::Clic::Desmarcado);
    // The first click found the date in the list and removed it; now it is absent, so the Sunday
    // rule applies.
    EXPECT_EQ(festivos.pulsa(domingo), DiasFestivos::Clic::Domingo);
}

} // namespace
} // namespace basteo::prueba
