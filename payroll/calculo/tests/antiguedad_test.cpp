/*
 * Checks the seniority amount in two ways: ImporteAntiguedad from steps given directly, and
 * CalculaAntiguedad from the steps stored in the worker's row of the month. Whole years are
 * counted from the given date to the month of calculation, and an empty text is the answer where
 * nothing is due.
 */
#include "datos_calculo.h"
#include "payroll/calculo/antiguedad.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;

// Steps fill the places from 0 upwards, so an empty pair is needed to leave a place free before a
// later one.
TramosAntiguedad tramos(std::initializer_list<std::pair<const char*, const char*>> pasos) {
    TramosAntiguedad t;
    int k = 0;
    for (const auto& [anios, valor] : pasos) t[k++] = {anios, valor};
    return t;
}

TEST(ImporteAntiguedad, StepsReachedByWholeYearsOfService) {
    // Calculation year 02, month 05.
    const TramosAntiguedad unico = tramos({{"3", "30,00"}});
    const TramosAntiguedad escala = tramos({{"3", "20,00"}, {"6", "45,00"}, {"9", "70,00"}});
    // A single step is paid once per full period: 10 years over 3 give three periods, 3 x 30,00 =
    // 90,00, and the 57 years since 1945 give 19, 570,00. Several steps form a scale, where the
    // highest one reached is paid once: 7 years reach the 6, 45,00. A step of 0 years is no step,
    // so the 5 in place 3 stands alone and 10 years pay it twice, 20,00.
    const struct {
        const char* nombre;
        const char* moneda;
        const char* fecha;
        TramosAntiguedad tramos;
        const char* importe;
    } casos[] = {
        {"June anniversary not yet reached: 3 years", "E", "15/06/98", unico, "30,00"},
        {"the anniversary month completes the year: 4 years", "E", "15/05/98", unico, "30,00"},
        {"6 years: two periods of 3", "E", "15/05/96", unico, "60,00"},
        {"10 years: three periods", "E", "01/01/92", unico, "90,00"},
        {"2 years: below the first step", "E", "01/01/00", unico, ""},
        {"7 years: the highest step reached", "E", "01/01/95", escala, "45,00"},
        {"2 years: below the first step of a scale", "E", "01/01/00", escala, ""},
        {"12 years: the last step", "E", "01/01/90", escala, "70,00"},
        {"a date after the calculation year", "E", "01/01/03", unico, ""},
        {"pesetas", "P", "01/01/95", tramos({{"3", "5000"}}), "10000"},
        // Hired before 1951: the stored date keeps its century.
        {"1945", "E", "01/01/1945", unico, "570,00"},
        {"1950", "E", "01/01/1950", tramos({{"3", "1,00"}}), "17,00"},
        // A single step that is not the first is due for every period of its own years.
        {"single step in place 3", "E", "01/01/92", tramos({{"", ""}, {"0", "9,00"}, {"5", "10,00"}}),
         "20,00"},
        {"single step in place 10 not reached", "E", "01/01/00",
         tramos({{"", ""},
                 {"", ""},
                 {"", ""},
                 {"", ""},
                 {"", ""},
                 {"", ""},
                 {"", ""},
                 {"", ""},
                 {"", ""},
                 {"3", "5,00"}}),
         ""},
        {"no step with years", "E", "01/01/90", TramosAntiguedad{}, ""},
        {"a blank date gives no seniority", "E", "        ", unico, ""},
        {"an empty date gives no seniority", "E", "", unico, ""},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado;
        estado.fijaMoneda(c.moneda);
        estado.AnioCalculo = "02";
        estado.MesCalculo = "05";
        EXPECT_EQ(ImporteAntiguedad(estado, c.fecha, c.tramos), c.importe) << c.nombre;
    }
}

// Ten years of service reach the step of 6, hence 45,00. Ten pairs of years and amount from column
// 51 end at column 70, so the 5 in column 71 lies just past them.
TEST(CalculaAntiguedad, ReadsTheStepsOfTheWorkersRowOfTheMonth) {
    datos_calculo::Empresa empresa;
    // Steps of 3 years worth 20,00 and 6 worth 45,00; the complement row after them holds a 5 that is no
    // step.
    auto base = empresa.anio("02", {{"ConTrabajadorPagas",
                                     {datos_calculo::fila({{0, "05"},
                                                           {1, "00007"},
                                                           {2, "002"},
                                                           {51, "3"},
                                                           {52, "20,00"},
                                                           {53, "6"},
                                                           {54, "45,00"},
                                                           {71, "5"},
                                                           {72, "10"}})}}});
    // CalculaAntiguedad is handed the session and not a table, so the row must be reachable
    // through this slot before the call.
    empresa.sesion.MiT[ranuras::ConTrabajadorPagas] =
        base->OpenRecordset("ConTrabajadorPagas", dao::dbOpenTable);

    EstadoCalculo estado = datos_calculo::estado("E", "05", "02");
    EXPECT_EQ(CalculaAntiguedad(empresa.sesion, estado, "01/01/92"), "45,00");
    for (const char* sinAntiguedad : {"", "  ", "sin fecha"})
        EXPECT_EQ(CalculaAntiguedad(empresa.sesion, estado, sinAntiguedad), "") << sinAntiguedad;
    estado.MesCalculo = "06";
    EXPECT_EQ(CalculaAntiguedad(empresa.sesion, estado, "01/01/92"), "") << "no row for June";
    base->Execute("DELETE * FROM ConTrabajadorPagas");
    // The month goes back to May, so that the blank result comes from the empty table and not from
    // a missing month.
    estado.MesCalculo = "05";
    EXPECT_EQ(CalculaAntiguedad(empresa.sesion, estado, "01/01/92"), "") << "an empty table";
}

} // namespace
