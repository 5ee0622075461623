/*
 * Checks the day counts a payslip rests on, from the bottom up: days between two dates, days per
 * weekday, a worker's calendar column, the payroll month and a work centre's holidays. The
 * calendar functions write into a matrix the caller owns, so the tests put stale values in it
 * first and check that they are gone. Cells are addressed by row and column, and an unset cell is
 * a different result from a zero. Most expectations use May 2002, whose weekday totals can be
 * worked out by hand.
 */
#include "datos_calculo.h"
#include "payroll/calculo/calendario_trabajador.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/festivos_centro.h"
#include "platform/runtime/dates.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;

rt::Date dia(int anio, int mes, int d) {
    return rt::Date{rt::daySerial(anio, mes, d)};
}

// Both ends of a period count. A month covered from its first to its last day gives 30, and a
// month covered in part gives its calendar days. 15/01/00 to 14/02/00 is 17 + 14 = 31, and
// 31/01/01 to 28/02/01 is 1 + 30 = 31. February 2000 has 29 days, so stopping on the 28th leaves
// it a part of 28.
TEST(CuentaDiasComerciales, WholeMonthsCountThirtyAndPartsTheirCalendarDays) {
    const struct {
        const char* desde;
        const char* hasta;
        int dias;
    } casos[] = {
        {"01/03/00", "31/03/00", 30}, {"01/02/00", "29/02/00", 30},  {"01/02/00", "28/02/00", 28},
        {"01/02/01", "28/02/01", 30}, {"15/01/00", "31/01/00", 17},  {"15/01/00", "14/02/00", 31},
        {"31/01/01", "28/02/01", 31}, {"01/01/00", "31/12/00", 360}, {"01/12/00", "31/01/01", 60},
        {"10/03/00", "31/03/00", 22}, {"07/05/02", "07/05/02", 1},   {"01/12/1999", "31/01/2000", 60},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CuentaDiasComerciales(c.desde, c.hasta), c.dias) << c.desde << " " << c.hasta;
}

TEST(CuentaDiasSemana, CountsEachWeekdayAndTheHolidaysOnIt) {
    // May 2002 starts on a Wednesday: four Mondays, Tuesdays, Saturdays and Sundays, five of the rest.
    Matriz<8, 3> calendario;
    calendario(3, 2) = 9.0; // cleared before counting
    TotalesSemana t = CuentaDiasSemana("01/05/02", "31/05/02", {}, calendario);
    const double porDia[] = {4, 4, 5, 5, 5, 4, 4};
    for (int w = 1; w <= 7; ++w) {
        EXPECT_EQ(calendario(w, 1).toDouble(), porDia[w - 1]) << w;
        // A weekday without holidays keeps column 2 unset; no zero is written there.
        EXPECT_TRUE(calendario(w, 2).isEmpty()) << w;
    }
    EXPECT_EQ(t.Naturales, 31);
    // Laborables is 31 less the 4 Sundays, LunesViernes is 4 + 4 + 5 + 5 + 5, and FinesFestivos is
    // 4 Saturdays plus 4 Sundays.
    EXPECT_EQ(t.Laborables, 27);
    EXPECT_EQ(t.LunesViernes, 23);
    EXPECT_EQ(t.LunesSabado, 27);
    EXPECT_EQ(t.Festivos, 0);
    EXPECT_EQ(t.FinesFestivos, 8);

    // Holidays on the first and the last day count, one outside the period does not.
    t = CuentaDiasSemana("01/05/02", "31/05/02", {dia(2002, 5, 1), dia(2002, 5, 31), dia(2002, 4, 30)},
                         calendario);
    // 1 May is a Wednesday and 31 May a Friday, so rows 3 and 5 get one holiday apiece. Both fall
    // on working days: Laborables drops from 27 to 25, LunesViernes from 23 to 21, and
    // FinesFestivos rises from 8 to 10.
    EXPECT_EQ(t.Festivos, 2);
    EXPECT_EQ(calendario(3, 2).toDouble(), 1);
    EXPECT_EQ(calendario(5, 2).toDouble(), 1);
    EXPECT_EQ(t.Laborables, 25);
    EXPECT_EQ(t.LunesViernes, 21);
    EXPECT_EQ(t.FinesFestivos, 10);

    // A reversed period has no days.
    t = CuentaDiasSemana("10/05/02", "09/05/02", {}, calendario);
    EXPECT_EQ(t.Naturales, 0);
    // The matrix still held 4 Mondays from the call before, so reading 0 shows that the count was
    // written again.
    EXPECT_EQ(calendario(1, 1).toDouble(), 0);

    // A start that is no calendar date, or is blank, raises error 13. FestivosCentro differs here:
    // it lets a day past the month's end run on into the next month.
    EXPECT_RAISES(CuentaDiasSemana("31/02/02", "09/05/02", {}, calendario), 13);
    EXPECT_RAISES(CuentaDiasSemana("", "09/05/02", {}, calendario), 13);
}

// Rows 1 to 7 of column 1: N, L, LV, LS, holidays, FIN, D; -1 for a cell left unset.
std::vector<double> columna(const Matriz<8, 3>& calendario, int c) {
    // No count in these tests is negative, so -1 can stand for an unset cell and a whole column
    // compares in one assertion.
    std::vector<double> filas;
    for (int f = 1; f <= 7; ++f)
        filas.push_back(calendario(f, c).isEmpty() ? -1 : calendario(f, c).toDouble());
    return filas;
}

// Blank text takes the standard calendar, letters mark the weekdays worked (L M X J V S D from
// Monday to Sunday), and a leading number other than zero is itself the day count. "L-M/x" marks
// Monday, Tuesday and Wednesday: 4 + 4 + 5 = 13. "3LM" is the number 3, its letters ignored, and
// fills just rows 1 and 2. "0" goes to the letter form, finds no letters and gives zeros, not
// unset cells.
TEST(CalendarioTrabajador, TheThreeFormsOfPartTimeDaysOverMay2002) {
    const rt::Date miercoles = dia(2002, 5, 1);
    const rt::Date sabado = dia(2002, 5, 18);
    const rt::Date domingo = dia(2002, 5, 19);
    const struct {
        const char* nombre;
        QString diasParcial;
        Festivos festivos;
        std::vector<double> filas;
    } casos[] = {
        {"standard", "", {}, {31, 27, 23, 27, 0, 8, 4}},
        {"standard, Wednesday holiday", "", {miercoles}, {31, 26, 22, 27, 1, 9, 5}},
        // A Saturday holiday lowers L and raises D; LV and FIN stay.
        {"standard, Saturday holiday", "", {sabado}, {31, 26, 23, 27, 1, 8, 5}},
        // A Sunday holiday is taken off L once more and counts twice in FIN and D.
        {"standard, Sunday holiday", "", {domingo}, {31, 26, 23, 27, 1, 9, 5}},
        {"Monday to Friday", "LMXJV", {}, {23, 23, 23, 23, 0, 0, 0}},
        {"lower-case letters count as capitals, repeated once", "lmxjvL", {}, {23, 23, 23, 23, 0, 0, 0}},
        {"holiday on a weekday not marked", "LMJV", {miercoles}, {18, 18, 18, 18, 0, 0, 0}},
        {"holiday on a marked weekday", "LMXJV", {miercoles}, {23, 22, 22, 23, 1, 1, 1}},
        {"Sunday holiday never counts", "LMXJVD", {domingo}, {27, 27, 23, 23, 0, 4, 4}},
        {"marked Saturday holiday", "LMXJVS", {sabado}, {27, 26, 23, 27, 1, 4, 1}},
        {"Saturdays alone", "S", {sabado}, {4, 3, 0, 4, 1, 4, 1}},
        {"other characters ignored", "L-M/x", {}, {13, 13, 13, 13, 0, 0, 0}},
        {"zero: weekday form without letters", "0", {miercoles}, {0, 0, 0, 0, 0, 0, 0}},
        {"number with a decimal comma, kept as a number", "2,5", {}, {2.5, 2.5, -1, -1, -1, -1, -1}},
        {"leading number", "3LM", {}, {3, 3, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado;
        Matriz<8, 3> calendario;
        calendario(1, 2) = 99.0; // both columns are cleared
        CalendarioTrabajador(estado, "01/05/02", "31/05/02", c.diasParcial, c.festivos, calendario);
        EXPECT_EQ(columna(calendario, 1), c.filas) << c.nombre;
        // The stored type is checked too, because "2,5" and "3LM" come in as text.
        EXPECT_TRUE(calendario(1, 1).isNumber() && calendario(2, 1).isNumber())
            << c.nombre << ": day counts are numbers";
        EXPECT_TRUE(calendario(1, 2).isEmpty()) << c.nombre;
        // The state keeps the full weekday count of the period: five Wednesdays even when "LMJV"
        // leaves Wednesday out or a number replaces the count.
        EXPECT_EQ(estado.CalendarioDias(3, 1).toDouble(), 5) << c.nombre; // weekdays counted on the way
    }
}

// The period comes from the state's two-digit month and year. Year "00" gives a February of 29
// days, so it is read as 2000; 1900 had 28.
TEST(CalendarioMes, CountsThePayrollMonthIntoColumnTwo) {
    const struct {
        const char* mes;
        const char* anio;
        double naturales;
    } casos[] = {{"02", "00", 29}, {"02", "04", 29}, {"02", "01", 28}, {"04", "02", 30}, {"12", "02", 31}};
    for (const auto& c : casos) {
        EstadoCalculo estado;
        estado.MesCalculo = c.mes;
        estado.AnioCalculo = c.anio;
        Matriz<8, 3> calendario;
        calendario(1, 1) = 5.0;
        CalendarioMes(estado, "", {}, calendario);
        EXPECT_EQ(calendario(1, 2).toDouble(), c.naturales) << c.mes << "/" << c.anio;
        EXPECT_TRUE(calendario(1, 1).isEmpty());
    }
    EstadoCalculo estado;
    estado.MesCalculo = "05";
    estado.AnioCalculo = "02";
    Matriz<8, 3> calendario;
    // The number form works here as well: 12 takes the place of May's 31 days in rows 1 and 2.
    CalendarioMes(estado, "12", {}, calendario);
    EXPECT_EQ(columna(calendario, 2), (std::vector<double>{12, 12, -1, -1, -1, -1, -1}));
}

TEST(FestivosCentro, TheCentresHolidaysAreDatesOfThePayrollYear) {
    datos_calculo::Empresa empresa;
    auto base = empresa.anio(
        "02", {{"Centros",
                {datos_calculo::fila({{0, "001"}, {19, "0105"}, {20, "1805"}, {21, ""}, {22, "3102"}}),
                 datos_calculo::fila({{0, "002"}})}}});
    store::Sesion& s = empresa.sesion;
    // FestivosCentro receives only the session, so the centres table has to be open in its slot
    // before the call.
    s.MiT[ranuras::Centros] = base->OpenRecordset("Centros", dao::dbOpenTable);

    // 31 February runs on into March.
    EXPECT_EQ(FestivosCentro(s, "001", "02"), (Festivos{dia(2002, 5, 1), dia(2002, 5, 18), dia(2002, 3, 3)}));
    // The stored texts are day and month without a year, so the year argument decides the date: 31
    // February is 3 March in 2002 but 2 March in the leap year 2000. The blank text in field 21
    // adds no date.
    EXPECT_EQ(FestivosCentro(s, "001", "00"), (Festivos{dia(2000, 5, 1), dia(2000, 5, 18), dia(2000, 3, 2)}));
    // A centre without holidays, an unknown centre and a blank code all give an empty set and
    // raise no error.
    EXPECT_TRUE(FestivosCentro(s, "002", "02").empty());
    EXPECT_TRUE(FestivosCentro(s, "003", "02").empty());
    EXPECT_TRUE(FestivosCentro(s, "", "02").empty());

    // A period of the year before counts none of them.
    Matriz<8, 3> calendario;
    EXPECT_EQ(CuentaDiasSemana("01/05/01", "31/05/01", FestivosCentro(s, "001", "02"), calendario).Festivos,
              0);

    base->Execute("DELETE * FROM Centros");
    EXPECT_TRUE(FestivosCentro(s, "001", "02").empty());
}

} // namespace
