#include "datos_calculo.h"
#include "payroll/calculo/prorrata_pagas.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;

// A peseta payslip of year 02 for 30 days with no incidents.
EstadoCalculo estadoPesetas(const char* anio = "02") {
    EstadoCalculo estado;
    estado.fijaMoneda("P");
    estado.AnioCalculo = anio;
    estado.MesCalculo = "05";
    // These are the days that multiply the pay; with 30 of them and a divisor of 360, a pay of
    // 36000 gives 3000.
    estado.CalendarioPeriodo(1, 1) = 30.0;
    return estado;
}

// Column 1 repeats the row's own number, which is what puts a concept on the payslip, and column
// 19 holds its amount. Without an amount the line serves as a mark, as 161 and 162 do here.
void enNomina(EstadoCalculo& estado, int concepto, const char* importe = "") {
    estado.MatrizConceptos(concepto, 1) = QString::number(concepto);
    estado.MatrizConceptos(concepto, 19) = QString(importe);
}

struct Resultado {
    QString concepto172;
    QString sinIT;
    QString conIT;
};

Resultado calcula(EstadoCalculo& estado, const MesesPagas& meses, const char* grupo, const char* diasParcial,
                  double diasMes = 30) {
    const ProrrataPagas p = CalculaProrrataPagas(estado, meses, grupo, diasParcial, diasMes);
    return {estado.MatrizConceptos(172, 19).toString(), p.sinIT, p.conIT};
}

TEST(CalculaProrrataPagas, OneProratedPayOverTheYearlyDivisor) {
    const struct {
        const char* nombre;
        const char* anio;
        const char* grupo;
        const char* diasParcial;
        const char* paga;
        const char* prorrata;
    } casos[] = {
        {"monthly group: 360", "02", "5", "", "150000", "12500"},
        {"daily group in a leap year: 366", "00", "9", "", "36600", "3000"},
        {"daily group: 365", "01", "9", "", "36600", "3008"},
        {"Mondays to Wednesdays of 2002: 52 + 53 + 52", "02", "5", "LMX", "15700", "3000"},
        {"lower-case letters count the same", "02", "5", "lmx", "15700", "3000"},
        {"a number of days a month: twelve times it", "02", "5", "10", "12000", "3000"},
        {"weekday form without letters keeps the group's divisor", "02", "5", "0", "36000", "3000"},
    };
    for (const auto& c : casos) {
        // The year goes in per case because it decides the divisor of a daily group: 36600 x 30 /
        // 366 = 3000 in 00, but 36600 x 30 / 365 = 3008,2 in 01, written as 3008.
        EstadoCalculo estado = estadoPesetas(c.anio);
        enNomina(estado, 201, c.paga);
        enNomina(estado, 161);
        const Resultado r = calcula(estado, {"06"}, c.grupo, c.diasParcial);
        EXPECT_EQ(r.concepto172, c.prorrata) << c.nombre;
        EXPECT_EQ(r.sinIT, c.prorrata) << c.nombre;
        EXPECT_EQ(r.conIT, c.prorrata) << c.nombre;
        EXPECT_EQ(estado.MatrizConceptos(172, 1).toString(), "172");
        EXPECT_EQ(estado.MatrizConceptos(172, 4).toString(), "A");
        for (int columna : {17, 21, 23})
            EXPECT_EQ(estado.MatrizConceptos(172, columna).toString(), c.prorrata);
    }
}

TEST(CalculaProrrataPagas, PaysAreNumberedByTheBlocksThatHoldAMonth) {
    EstadoCalculo estado = estadoPesetas();
    enNomina(estado, 201, "36000");
    enNomina(estado, 202, "72000");
    enNomina(estado, 162); // the second pay, in block 3, is prorated; the first is not
    // A decoy: if the blank or "0" block counted as a pay, it would find no concept of its own and
    // fall back on this total, adding some 83333 to conIT.
    estado.TotalesNomina(10) = QStringLiteral("999999");
    const Resultado r = calcula(estado, {"06", "", "12", "0"}, "5", "");
    EXPECT_EQ(r.concepto172, "6000");
    EXPECT_EQ(r.conIT, "9000");

    // A pay whose concept 200 + n is not on the payslip is worth the whole-month total of the marked lines.
    EstadoCalculo sinConcepto = estadoPesetas();
    sinConcepto.TotalesNomina(10) = QStringLiteral("36000");
    enNomina(sinConcepto, 161);
    const Resultado total = calcula(sinConcepto, {"06", "12"}, "5", "");
    EXPECT_EQ(total.concepto172, "3000");
    EXPECT_EQ(total.conIT, "6000");
}

TEST(CalculaProrrataPagas, SickLeaveDaysAndTheCompanyOption) {
    for (const bool descuenta : {true, false}) {
        EstadoCalculo estado = estadoPesetas();
        estado.DescuentaITPagas = descuenta;
        // The calendar already has the sick days taken out, so 36000 x 20 / 360 = 2000 is the
        // amount without them and 36000 x 30 / 360 = 3000 the amount with them.
        estado.CalendarioPeriodo(1, 1) = 20.0; // 30 days less 10 of sick leave
        estado.MatrizIncidencias(1, 1) = QStringLiteral("1");
        estado.MatrizIncidencias(1, 3) = 10.0;
        estado.MatrizIncidencias(2, 1) = 11.0; // vacation: not sick leave
        estado.MatrizIncidencias(2, 3) = 5.0;
        enNomina(estado, 201, "36000");
        enNomina(estado, 161);
        const Resultado r = calcula(estado, {"06"}, "5", "");
        EXPECT_EQ(r.concepto172, descuenta ? "2000" : "3000") << descuenta;
        EXPECT_EQ(r.sinIT, "2000") << descuenta;
        EXPECT_EQ(r.conIT, "3000") << descuenta;
    }
}

TEST(CalculaProrrataPagas, ArrearsTakeOffWhatWasPaidAndNeverGoNegative) {
    EstadoCalculo estado = estadoPesetas();
    enNomina(estado, 201, "36000");
    enNomina(estado, 161);
    // Column 20 holds what was already paid of concept 172, so the line becomes 3000 - 1000 =
    // 2000.
    estado.MatrizConceptos(172, 20) = QStringLiteral("1000");
    EXPECT_EQ(calcula(estado, {"06"}, "5", "").concepto172, "2000");

    EstadoCalculo pagado = estadoPesetas();
    enNomina(pagado, 201, "36000");
    enNomina(pagado, 161);
    pagado.MatrizConceptos(172, 20) = QStringLiteral("5000");
    const Resultado r = calcula(pagado, {"06"}, "5", "");
    // 3000 less 5000 would be negative, so the amount is left blank; conIT below still gives the
    // full 3000, untouched by what was paid.
    EXPECT_EQ(r.concepto172, "");
    EXPECT_EQ(pagado.MatrizConceptos(172, 21).toString(), "");
    EXPECT_EQ(r.conIT, "3000");
}

TEST(CalculaProrrataPagas, NoProratedPayStillWritesTheLine) {
    EstadoCalculo estado = estadoPesetas();
    enNomina(estado, 201, "36000");
    const Resultado r = calcula(estado, {"06"}, "5", "");
    EXPECT_EQ(estado.MatrizConceptos(172, 1).toString(), "172");
    EXPECT_EQ(r.concepto172, "");
    EXPECT_EQ(r.sinIT, "3000");
}

TEST(CalculaProrrataPagas, ReadsThePayMonthsOfTheWorkersRow) {
    datos_calculo::Empresa empresa;
    // Pays in blocks 1 and 3 (fields 3 and 15); block 2 holds a title but no month.
    auto base = empresa.anio(
        "02",
        {{"ConTrabajadorPagas",
          {datos_calculo::fila(
              {{0, "05"}, {1, "00007"}, {2, "002"}, {3, "06"}, {9, ""}, {10, "BENEFICIOS"}, {15, "12"}})}}});
    empresa.sesion.MiT[ranuras::ConTrabajadorPagas] =
        base->OpenRecordset("ConTrabajadorPagas", dao::dbOpenTable);

    EstadoCalculo estado = datos_calculo::estado("P", "05", "02");
    estado.CalendarioPeriodo(1, 1) = 30.0;
    estado.TotalesNomina(10) = QStringLiteral("36000");
    enNomina(estado, 162);
    const std::optional<ProrrataPagas> p = CalculaProrrataPagas(empresa.sesion, estado, "5", "", 30);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->conIT, "6000");
    EXPECT_EQ(estado.MatrizConceptos(172, 19).toString(), "3000");

    EstadoCalculo otroMes = datos_calculo::estado("P", "06", "02");
    EXPECT_FALSE(CalculaProrrataPagas(empresa.sesion, otroMes, "5", "", 30).has_value());
    EXPECT_TRUE(otroMes.MatrizConceptos(172, 1).isEmpty());
}

} // namespace
