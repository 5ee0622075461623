/*
 * Runs AcumulaCotizaciones over small year databases of contribution and payslip rows and compares
 * the totals it leaves in estado.Acumulado as trimmed texts. The fixture holds one history across
 * two years and two currencies, and its acumula helper builds a fresh state for each call, so no
 * total carries over. The two free tests fill databases of their own: one for the rows a payslip
 * leaves out when it is calculated again, one for the days deducted for sick leave.
 */
#include "datos_calculo.h"
#include "payroll/calculo/acumula_cotizaciones.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;
using datos_calculo::filaTc;

// The members as their trimmed texts, in record order.
QStringList miembros(const AcumuladoCotizacion& a) {
    // The expected lists rely on this order: four counts of days, five bases by key, then the
    // prorated amounts without and with sick leave.
    QStringList texto;
    for (const rt::FixedText* m : {&a.DiasCotizados, &a.DiasITClave01, &a.DiasITClave03, &a.DiasITClave02,
                                   &a.BaseClaves00y01, &a.BaseClaves00y02, &a.BaseClaves00y02IT,
                                   &a.BaseClave10, &a.BaseClave11, &a.ProrrataSinIT, &a.ProrrataConIT})
        texto << m->text().trimmed();
    return texto;
}

// The amount with sick leave comes first here, whereas miembros lists the one without it first:
// 100,00 and 80,00 here are expected as 80,00 and 100,00.
testkit::Row nomina(const char* tipo, const char* mes, const char* situacion, const char* conIT,
                    const char* sinIT, const char* moneda) {
    return datos_calculo::fila(
        {{0, tipo}, {1, mes}, {2, "00007"}, {3, situacion}, {16, conIT}, {17, sinIT}, {29, moneda}});
}

// Year 01 was written in pesetas and year 02 in euros; there is no database of year 00.
class HistoriaDeDosAnios : public ::testing::Test {
protected:
    void SetUp() override {
        // At 200 pesetas to the euro, 200000 is 1000,00 and 100000 is 500,00. The two rows out of
        // reach carry 999000, so counting either would show at once.
        empresa.anio("01",
                     {{"HistoricoTc",
                       {
                           filaTc({"1 ", "03", "00007", "002", 1, "", "31", "01", "200000", "", "", "P"}),
                           filaTc({"1 ", "12", "00007", "001", 1, "", "31", "00", "100000", "", "", "P"}),
                           // Outside the worker's reach: a later situation and another worker.
                           filaTc({"1 ", "12", "00007", "003", 1, "", "31", "00", "999000", "", "", "P"}),
                           filaTc({"1 ", "12", "00008", "002", 1, "", "31", "00", "999000", "", "", "P"}),
                       }},
                      {"Historico", {nomina("1 ", "03", "002", "20000", "10000", "P")}}});
        empresa.anio(
            "02", {{"HistoricoTc",
                    {
                        filaTc({"1 ", "01", "00007", "002", 1, "", "31", "01", "1000,00", "", "", "E"}),
                        filaTc({"1 ", "01", "00007", "002", 2, "", "", "10", "40,50", "", "", "E"}),
                        filaTc({"1 ", "02", "00007", "002", 1, "126", "9", "02", "300,00", "15", "01", "E"}),
                        filaTc({"1 ", "02", "00007", "002", 2, "", "", "11", "9,50", "", "", "E"}),
                        // An arrears line: amounts, never days.
                        filaTc({"30", "02", "00007", "002", 1, "", "28", "01", "50,00", "", "", "E"}),
                        // After the span.
                        filaTc({"1 ", "03", "00007", "002", 1, "", "31", "01", "777,00", "", "", "E"}),
                    }},
                   {"Historico",
                    {nomina("1 ", "01", "002", "100,00", "80,00", "E"),
                     nomina("30", "02", "002", "1,00", "1,00", "E")}}});
    }

    // The end of the span comes before its start, as in AcumulaCotizaciones. The state's own
    // month, May 2002, lies after the spans used here, so no row is left out as the payslip's own.
    QStringList acumula(const char* moneda, const char* hasta, const char* desde, const char* clase) {
        EstadoCalculo estado = datos_calculo::estado(moneda, "05", "02");
        AcumulaCotizaciones(empresa.sesion, estado, hasta, desde, clase);
        return miembros(estado.Acumulado);
    }

    datos_calculo::Empresa empresa{"200"};
};

// Days are three lines of 31 with key 00 or 01; the 9 under key 02 and the 28 of the arrears stay
// out. The base of keys 00 and 01 is 1000 + 500 + 1000 + 50 = 2550,00, arrears included. The
// 300,00 of key 02 stands on a sick-leave line (126), so it goes to the sick-leave member and
// leaves the 500,00 of key 00 alone in the one before.
TEST_F(HistoriaDeDosAnios, AcrossTheYearsInTheCompanysCurrencyPassingOverAMissingYear) {
    // 2000/03 to 2002/02: months 01-02 of 2002, all of 2001, none of 2000 (no database).
    EXPECT_EQ(acumula("E", "2002/02", "2000/03", "C"),
              QStringList(
                  {"93", "15", "", "", "2550,00", "500,00", "300,00", "40,50", "9,50", "131,00", "201,00"}));
    // In pesetas the euro rows are multiplied by the rate.
    EXPECT_EQ(
        acumula("P", "2002/02", "2000/03", "C"),
        QStringList({"93", "15", "", "", "510000", "100000", "60000", "8100", "1900", "26200", "40200"}));
}

// N takes the rows of kind "1 " and A those of kind "30"; over one span the two add up to what C
// gives, here 1000,00 + 50,00 for keys 00 and 01.
TEST_F(HistoriaDeDosAnios, TheKindOfPayslipsTaken) {
    EXPECT_EQ(acumula("E", "2002/02", "2002/01", "N"),
              QStringList({"31", "15", "", "", "1000,00", "", "300,00", "40,50", "9,50", "80,00", "100,00"}));
    EXPECT_EQ(acumula("E", "2002/02", "2002/01", "A"),
              QStringList({"", "", "", "", "50,00", "", "", "", "", "1,00", "1,00"}));
}

// Blank, not zero, is the result of a span without rows. The end comes first in these calls, so
// the first two spans run backwards.
TEST_F(HistoriaDeDosAnios, ASpanWithNothingLeavesEveryMemberBlank) {
    const QStringList blanco(11, QString());
    EXPECT_EQ(acumula("E", "2001/03", "2001/06", "C"), blanco) << "months reversed within one year";
    EXPECT_EQ(acumula("E", "2001/06", "2002/03", "C"), blanco) << "years reversed";
    EXPECT_EQ(acumula("E", "2000/12", "1999/01", "C"), blanco) << "no database at all";
}

// A payslip calculated again never counts what its earlier calculation stored: only the rows of its own
// kind, month, worker and situation in its own year are left out.
TEST(AcumulaCotizaciones, ThePayslipBeingCalculatedLeavesOutItsOwnRows) {
    datos_calculo::Empresa empresa;
    const auto marzo = [](const char* tipo, const char* situacion, const char* base) {
        return filaTc({tipo, "03", "00007", situacion, 1, "", "31", "01", base, "", "", "E"});
    };
    empresa.anio("01", {{"HistoricoTc", {marzo("1 ", "002", "1,00")}}, {"Historico", {}}});
    // The bases are different powers of ten, so each expected sum shows which rows were counted:
    // 1111,00 is all four, and 1101,00 lacks the 10,00 of the normal March payslip itself.
    empresa.anio(
        "02", {{"HistoricoTc",
                {marzo("1 ", "002", "10,00"), marzo("30", "002", "100,00"), marzo("1 ", "001", "1000,00")}},
               {"Historico", {}}});
    const struct {
        const char* nombre;
        const char* tipo;
        const char* mes;
        const char* base;
    } casos[] = {
        {"a normal payslip of March: its arrears, its earlier situation and last March count", "1", "03",
         "1101,00"},
        {"arrears of March: the normal payslip counts", "3", "03", "1011,00"},
        {"a payslip of April: all of March counts", "1", "04", "1111,00"},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado = datos_calculo::estado("E", c.mes, "02");
        // The one-digit kind matches the stored two-character one, "1" with "1 " and "3" with
        // "30", so the arrears case loses its 100,00 and gives 1011,00.
        estado.TipoCalculo = QString::fromLatin1(c.tipo);
        AcumulaCotizaciones(empresa.sesion, estado, "2002/03", "2001/03", "C");
        EXPECT_EQ(estado.Acumulado.BaseClaves00y01.text().trimmed(), c.base) << c.nombre;
    }
}

TEST(AcumulaCotizaciones, SickLeaveDeductionDays) {
    datos_calculo::Empresa empresa;
    empresa.anio("02", {{"HistoricoTc",
                         {
                             filaTc({"1 ", "01", "00007", "002", 1, "126", "9", "00", "", "15", "01", "E"}),
                             filaTc({"1 ", "02", "00007", "002", 1, "126", "30", "00", "", "28", "01", "E"}),
                             filaTc({"1 ", "02", "00007", "002", 2, "126", "30", "00", "", "20", "01", "E"}),
                             filaTc({"1 ", "03", "00007", "002", 1, "126", "31", "00", "", "12", "03", "E"}),
                             filaTc({"1 ", "03", "00007", "002", 2, "126", "31", "00", "", "4", "02", "E"}),
                             // Deduction days count on sick-leave lines only.
                             filaTc({"1 ", "03", "00007", "002", 3, "", "31", "00", "", "6", "02", "E"}),
                         }},
                        {"Historico", {}}});
    EstadoCalculo estado = datos_calculo::estado("E", "05", "02");
    AcumulaCotizaciones(empresa.sesion, estado, "2002/03", "2002/01", "N");
    // The days of all six lines count, 9 + 30 + 30 + 31 + 31 + 31 = 162. Of the deducted days, 12
    // go under key 03 and 4 under key 02; the 6 of the last line are missing because it has no
    // 126. Key 01 is no bare sum of its column, since 15 + 28 + 20 would be 63.
    EXPECT_EQ(miembros(estado.Acumulado).mid(0, 4), QStringList({"162", "73", "12", "4"}));
}

} // namespace
