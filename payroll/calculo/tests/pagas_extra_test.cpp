/*
 * Checks extra pays worked out as pay x contribution days in the period / days of the period, both
 * in the month they fall due and on leaving. The fixture stores the contribution history; a test
 * then builds a state with estado(), puts concepts on the payslip with enNomina() and calls
 * CalculaPagaExtra or LiquidaPagasExtra. Both return the amount and write it into row 170 of the
 * state's MatrizConceptos, so linea() is read after the call. estado() replaces the pays table in
 * the shared session, so a case's state is used before the next one is built.
 */
#include "datos_calculo.h"
#include "payroll/calculo/pagas_extra.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;
using datos_calculo::filaTc;

// One extra-pay block: payment month, first day "DDMM" and its year flag, last day and its flag.
struct Bloque {
    // Two digits, matched as text against the month calculated: "6" does not fall due in "06".
    const char* mes;
    const char* origen;
    // "C" is the year of the payslip and "A" the one before: in a 2001 payslip "0107" with "A" is
    // 1 July 2000.
    const char* anioOrigen;
    const char* final;
    const char* anioFinal;
};

// A worker's extra-pay row of a month of situation 002, its blocks from block 1 on.
testkit::Row filaPagas(const char* mes, const char* trabajador, const std::vector<Bloque>& bloques) {
    std::map<int, rt::Variant> campos{{0, mes}, {1, trabajador}, {2, "002"}};
    // Columns 0 to 2 identify the row and a block takes six columns, so block 1 starts at 3, block
    // 2 at 9 and block 3 at 15. A block's position also picks its concept: 201 for the first, 202
    // for the second, 203 for the third.
    int primero = 3;
    for (const Bloque& b : bloques) {
        campos[primero] = b.mes;
        campos[primero + 1] = "PAGA";
        campos[primero + 2] = b.origen;
        campos[primero + 3] = b.anioOrigen;
        campos[primero + 4] = b.final;
        campos[primero + 5] = b.anioFinal;
        primero += 6;
    }
    return datos_calculo::fila(campos);
}

// A month of normal payslip of worker and situation 002 with its contribution days.
testkit::Row mesCotizado(const char* trabajador, const char* mes, const char* dias) {
    return filaTc({"1 ", mes, trabajador, "002", 1, "", dias, "01", "1000", "", "", "P"});
}

// With months of 30 days kVerano spans 180 days and kNavidad 360. kJulio crosses the year end,
// from July of the year before to June, so it needs the history of both years.
const Bloque kVerano{"06", "0101", "C", "3006", "C"};
const Bloque kNavidad{"12", "0101", "C", "3112", "C"};
const Bloque kJulio{"07", "0107", "A", "3006", "C"};

// Contribution history in pesetas: worker 00007 30 days a month from July 2000 to August 2001, with 15
// sick-leave days in March 2001; worker 00008 the real days of January to June 2001 (181); worker 00009 30
// days a month from January to November 2001, his December payslip not yet calculated.
class PagasExtra : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::Rows anio00;
        for (const char* mes : {"07", "08", "09", "10", "11", "12"})
            anio00.push_back(mesCotizado("00007", mes, "30"));
        empresa.anio("00", {{"HistoricoTc", anio00}, {"Historico", {}}});

        testkit::Rows anio01;
        for (const char* mes : {"01", "02", "03", "04", "05", "06", "07", "08"})
            anio01.push_back(mesCotizado("00007", mes, "30"));
        // A second March line beside the normal one of 30 days. The period still counts 180 days
        // from January to June, and 165 when DescuentaITPagas takes these 15 off.
        anio01.push_back(filaTc({"1 ", "03", "00007", "002", 2, "126", "15", "02", "", "15", "03", "P"}));
        // The month is padded to two digits like the literals above. The byte array behind
        // constData() lives until the end of the push_back statement, so the pointer must not be
        // kept in a variable beyond it.
        for (int mes = 1; mes <= 11; ++mes)
            anio01.push_back(mesCotizado(
                "00009", QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                "30"));
        const char* dias[] = {"31", "28", "31", "30", "31", "30"};
        for (int mes = 1; mes <= 6; ++mes)
            anio01.push_back(mesCotizado(
                "00008", QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                dias[mes - 1]));
        base01 = empresa.anio("01", {{"HistoricoTc", anio01}, {"Historico", {}}});
    }

    // The state of a peseta payslip of 2001, with the workers' extra-pay rows of the table given.
    EstadoCalculo estado(const char* mes, const testkit::Rows& pagas, const char* trabajador = "00007") {
        // The recordset left by the previous case is released before its table is replaced, and a
        // new one is opened from the database just returned, so the calculation reads this case's
        // rows.
        empresa.sesion.MiT[ranuras::ConTrabajadorPagas].reset(); // the table is built again
        base01 = empresa.anio("01", {{"ConTrabajadorPagas", pagas}});
        empresa.sesion.MiT[ranuras::ConTrabajadorPagas] =
            base01->OpenRecordset("ConTrabajadorPagas", dao::dbOpenTable);
        EstadoCalculo e = datos_calculo::estado("P", mes, "01");
        e.TrabajadorCalculo = QString(trabajador);
        return e;
    }

    static void enNomina(EstadoCalculo& e, int concepto, const char* mes30 = "") {
        // The row index is the concept number itself. Column 1 puts the concept on the payslip and
        // column 21 holds its amount, which may stay blank, as for 161.
        e.MatrizConceptos(concepto, 1) = QString::number(concepto);
        e.MatrizConceptos(concepto, 21) = QString(mes30);
    }

    datos_calculo::Empresa empresa;
    std::shared_ptr<dao::Database> base01;
};

// Columns 17, 19, 21 and 23 of concept 170.
QStringList linea(const EstadoCalculo& e) {
    QStringList texto;
    // Column 17 keeps the whole pay, while 19, 21 and 23 hold what is left after the amount
    // already paid in column 20. The four agree when column 20 is blank.
    for (const int columna : {17, 19, 21, 23}) texto << e.MatrizConceptos(170, columna).toString();
    return texto;
}

// The pay is 120000 throughout, so an amount shows the fraction used: 165 / 180 gives 110000, 181
// / 180 gives 120667 and 180 / 130 weekdays gives 166154. A number in diasParcial is days per
// month change: 11 x 15 = 165, and 240 / 165 gives 174545. The result is not capped at the full
// pay.
TEST_F(PagasExtra, ThePayDueInTheMonthOverItsPeriodsDays) {
    const struct {
        const char* nombre;
        const char* mes;
        std::vector<Bloque> bloques;
        const char* trabajador;
        const char* grupo;
        const char* diasParcial;
        bool descuentaIT;
        const char* importe;
    } casos[] = {
        {"summer pay: 180 of 180 days", "06", {kVerano}, "00007", "5", "", false, "120000"},
        {"the same less 15 sick-leave days", "06", {kVerano}, "00007", "5", "", true, "110000"},
        {"daily group: 181 natural days, 181 contribution days",
         "06",
         {kVerano},
         "00008",
         "9",
         "",
         false,
         "120000"},
        {"monthly group: months of 30 days whatever the real ones",
         "06",
         {kVerano},
         "00008",
         "5",
         "",
         false,
         "120667"},
        {"Mondays to Fridays of July to December 2000: 130",
         "01",
         {{"01", "0107", "A", "3112", "A"}},
         "00007",
         "5",
         "LMXJV",
         false,
         "166154"},
        {"lower-case weekday letters count the same",
         "01",
         {{"01", "0107", "A", "3112", "A"}},
         "00007",
         "5",
         "lmxjv",
         false,
         "166154"},
        {"a number of days: eleven month changes from January to December",
         "12",
         {kNavidad},
         "00007",
         "5",
         "15",
         false,
         "174545"},
        {"two pays due: the second stands",
         "12",
         {{"12", "0101", "C", "3006", "C"}, kNavidad},
         "00007",
         "5",
         "",
         false,
         "80000"},
        {"a block whose days do not read is passed over",
         "06",
         {kVerano, {"06", "3102", "C", "3006", "C"}},
         "00007",
         "5",
         "",
         false,
         "120000"},
        {"a single-digit month never falls due",
         "06",
         {{"6", "0101", "C", "3006", "C"}},
         "00007",
         "5",
         "",
         false,
         ""},
    };
    for (const auto& c : casos) {
        EstadoCalculo e = estado(c.mes, {filaPagas(c.mes, c.trabajador, c.bloques)}, c.trabajador);
        e.DescuentaITPagas = c.descuentaIT;
        // Both concepts carry the same amount, so only the period of the chosen block can change
        // the result. With two pays due, the first would give 180 / 180 = 120000 and the second
        // gives 240 / 360 = 80000.
        enNomina(e, 201, "120000");
        enNomina(e, 202, "120000");
        EXPECT_EQ(CalculaPagaExtra(empresa.sesion, e, c.grupo, c.diasParcial).importe, c.importe) << c.nombre;
        EXPECT_EQ(linea(e), QStringList({c.importe, c.importe, c.importe, c.importe})) << c.nombre;
        EXPECT_EQ(e.MatrizConceptos(170, 1).toString(), "170") << c.nombre;
        EXPECT_EQ(e.MatrizConceptos(170, 2).toString(), "P.EXTRA") << c.nombre;
        EXPECT_EQ(e.MatrizConceptos(170, 4).toString(), "A") << c.nombre;
        EXPECT_EQ(e.MatrizConceptos(170, 11).toString(), "X") << c.nombre;
    }
}

// A pay whose period ends with its payment month is paid before that month's normal payslip is stored: the
// month counts as its payslip counts it when the worker's payslip period ends in the pay period's last month,
// by its last day, and only while the history lacks it.
TEST_F(PagasExtra, APayPaidBeforeTheLastMonthsPayslipCountsThatMonthAhead) {
    const struct {
        const char* nombre;
        const char* mes;
        Bloque bloque;
        const char* finPeriodo; // the worker's payslip period of the month
        double dias;            // its contribution days
        double diasIT;          // its sick-leave days
        bool descuentaIT;
        const char* importe;
        // Days taken from the month's payslip and not from the history, already less the sick
        // leave when that is discounted; 0 when the history stands alone.
        double adelantados;
    } casos[] = {
        {"Christmas pay before December's payroll: 330 + 30 of 360", "12", kNavidad, "31/12/01", 30, 0, false,
         "120000", 30},
        {"the month's sick leave comes off with DescuentaITPagas", "12", kNavidad, "31/12/01", 30, 10, true,
         "116667", 20},
        {"a situation that ends on 15 December counts its 15 days: 345 of 360", "12", kNavidad, "15/12/01", 15,
         0, false, "115000", 15},
        {"no payslip period given: the history alone", "12", kNavidad, "", 30, 0, false, "110000", 0},
        {"a pay period ending on 20 December: the history alone, 330 of 350",
         "12",
         {"12", "0101", "C", "2012", "C"},
         "31/12/01",
         30,
         0,
         false,
         "113143",
         0},
        {"June already stored: nothing ahead", "06", kVerano, "30/06/01", 30, 0, false, "120000", 0},
    };
    for (const auto& c : casos) {
        EstadoCalculo e = estado(c.mes, {filaPagas(c.mes, "00009", {c.bloque})}, "00009");
        e.DescuentaITPagas = c.descuentaIT;
        if (c.diasIT > 0) {
            // A row with "1" in column 1 is sick leave and column 3 has its days in the month.
            // Without such days the matrix stays blank.
            e.MatrizIncidencias(1, 1) = QStringLiteral("1");
            e.MatrizIncidencias(1, 3) = c.diasIT;
        }
        enNomina(e, 201, "120000");
        PeriodoNomina mes;
        mes.FechaFinPeriodo = c.finPeriodo;
        mes.DiasCotizacion = c.dias;
        const PagaExtra paga = CalculaPagaExtra(empresa.sesion, e, "5", "", mes);
        EXPECT_EQ(paga.importe, c.importe) << c.nombre;
        EXPECT_EQ(paga.diasAdelantados, c.adelantados) << c.nombre;
        EXPECT_EQ(linea(e), QStringList({c.importe, c.importe, c.importe, c.importe})) << c.nombre;
    }
}

// Worker 00007 has 180 of 180 days here, so the amount comes out unscaled and shows where it was
// taken from. Concept 161 on the payslip cancels the pay even though 201 has an amount.
TEST_F(PagasExtra, TheAmountOfAPay) {
    const struct {
        const char* nombre;
        std::vector<int> conceptos; // on the payslip, concept 201 with 90000
        const char* importe;
    } casos[] = {
        {"its own concept", {201}, "90000"},
        {"without it, the total of the lines marked for extra pays", {}, "60000"},
        {"prorated into the monthly payslips: nothing", {201, 161}, ""},
    };
    for (const auto& c : casos) {
        EstadoCalculo e = estado("06", {filaPagas("06", "00007", {kVerano})});
        e.TotalesNomina(10) = QStringLiteral("60000");
        for (const int concepto : c.conceptos) enNomina(e, concepto, concepto == 201 ? "90000" : "");
        EXPECT_EQ(CalculaPagaExtra(empresa.sesion, e, "5", "").importe, c.importe) << c.nombre;
    }
}

// 104000 less the 100000 already paid leaves 4000. 98000 would leave a negative rest, which is
// written as blank, while column 17 still shows the whole 98000.
TEST_F(PagasExtra, WhatWasAlreadyPaidComesOffTheLine) {
    const struct {
        const char* importe;
        const char* neto;
    } casos[] = {{"104000", "4000"}, {"98000", ""}};
    for (const auto& c : casos) {
        EstadoCalculo e = estado("06", {filaPagas("06", "00007", {kVerano})});
        enNomina(e, 201, c.importe);
        e.MatrizConceptos(170, 20) = QStringLiteral("100000");
        CalculaPagaExtra(empresa.sesion, e, "5", "");
        EXPECT_EQ(linea(e), QStringList({c.importe, c.neto, c.neto, c.neto})) << c.importe;
    }
}

// Concept 201 has an amount on the payslip, yet nothing is paid without a block for the month. Row
// 170 still gets its concept number, with blank amounts.
TEST_F(PagasExtra, WithoutAPayDueTheLineHasNoAmount) {
    for (const char* mes : {"06", "07"}) {
        // July: no extra-pay row; June: a row whose pays fall due in other months.
        EstadoCalculo e = estado(mes, {filaPagas("06", "00007", {kNavidad})});
        enNomina(e, 201, "120000");
        EXPECT_EQ(CalculaPagaExtra(empresa.sesion, e, "5", "").importe, "") << mes;
        EXPECT_EQ(linea(e), QStringList({"", "", "", ""})) << mes;
        EXPECT_EQ(e.MatrizConceptos(170, 1).toString(), "170") << mes;
    }
}

// The last argument, 15, is the leaving month's days, added to the history while that month lies
// in the pay's period: (240 + 15) / 360 gives 85000. For the July pay in September it is (60 + 15)
// / 180 = 50000. In March the stored history already runs to June, so (360 + 15) / 360 gives
// 125000, above the full pay.
TEST_F(PagasExtra, SettlementOfTheEarnedPaysOnLeaving) {
    const struct {
        const char* nombre;
        const char* mes;
        std::vector<Bloque> bloques;
        bool descuentaIT;
        const char* importe;
    } casos[] = {
        {"September: the summer pay was paid", "09", {kVerano}, false, ""},
        {"September: Christmas over 240 + 15 of 360 days", "09", {kNavidad}, false, "85000"},
        {"a July pay begun the year before runs on from July to December", "09", {kJulio}, false, "50000"},
        {"every pay adds up", "09", {kVerano, kNavidad, kJulio}, false, "135000"},
        {"sick leave off with the option: the period's 15 and the month's 5",
         "09",
         {kNavidad},
         true,
         "78333"},
        {"March: the July pay over July 2000 to June 2001, both years' history",
         "03",
         {kJulio},
         false,
         "125000"},
        {"outside its period only the history counts",
         "09",
         {{"12", "0101", "C", "3006", "C"}},
         false,
         "120000"},
        {"outside its period, less the period's sick leave",
         "09",
         {{"12", "0101", "C", "3006", "C"}},
         true,
         "110000"},
    };
    for (const auto& c : casos) {
        EstadoCalculo e = estado(c.mes, {filaPagas(c.mes, "00007", c.bloques)});
        e.DescuentaITPagas = c.descuentaIT;
        // With the option, these 5 days come off besides the 15 of the history: (255 - 20) / 360
        // gives 78333. They do not count when the month is outside the pay's period, where 165 /
        // 180 gives 110000.
        e.MatrizIncidencias(2, 1) = QStringLiteral("1");
        e.MatrizIncidencias(2, 3) = 5.0;
        // If these 7 days were taken off as well, the sick-leave case would give 228 / 360, that
        // is 76000.
        e.MatrizIncidencias(3, 1) = 11.0; // vacation days are no sick leave
        e.MatrizIncidencias(3, 3) = 7.0;
        enNomina(e, 201, "120000");
        enNomina(e, 202, "120000");
        // The third block takes its amount from 203, which the case that adds up every pay needs
        // for its July block.
        enNomina(e, 203, "120000");
        EXPECT_EQ(LiquidaPagasExtra(empresa.sesion, e, "5", "", 15), c.importe) << c.nombre;
        EXPECT_EQ(linea(e), QStringList({c.importe, c.importe, c.importe, c.importe})) << c.nombre;
    }
}

TEST_F(PagasExtra, SettlementWithoutAPaysRowWritesAnEmptyLine) {
    // An empty pays table gives a blank result and not an error, and row 170 is still numbered.
    EstadoCalculo e = estado("09", {});
    EXPECT_EQ(LiquidaPagasExtra(empresa.sesion, e, "5", "", 15), "");
    EXPECT_EQ(e.MatrizConceptos(170, 1).toString(), "170");
    EXPECT_EQ(linea(e), QStringList({"", "", "", ""}));
}

} // namespace
