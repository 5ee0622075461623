/*
 * Tests that work out the complement to sick-leave benefit, written as concept 184 of
 * MatrizConceptos. estadoBajas builds a payslip state with leave rows, totals and an old concept,
 * and CalculaComplementoIT changes that state in place under a table of tranches. The last test
 * uses the overload that takes the session, where the tranches come from a database row. Both the
 * amount and whether the concept was touched at all are checked.
 */
#include "datos_calculo.h"
#include "payroll/calculo/complemento_it.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;

// A sick-leave row: type, days from the leave's start to the end of its part of the month, days in the
// month, benefit already valued.
struct Baja {
    const char* tipo;
    // hastaFin less enMes gives the days before the month's part: 25 and 10 mean that days 16 to
    // 25 of the leave are counted.
    double hastaFin;
    double enMes;
    const char* prestacion = "";
};

// 75 % from day 4, 100 % from day 21.
TablaComplemento tablaConvenio() {
    TablaComplemento t;
    t.enfermedad[0] = {75, 4};
    t.enfermedad[1] = {100, 21};
    t.accidente = t.enfermedad;
    return t;
}

// With 30 natural days the daily base is 1500,00 / 30 = 50,00 for illness and 600,00 / 30 = 20,00
// for accidents. The 1,00 and 9,99 show afterwards whether concept 184 was rewritten; pagado is
// the amount already paid.
EstadoCalculo estadoBajas(const std::vector<Baja>& bajas, const char* pagado = "") {
    EstadoCalculo estado = datos_calculo::estado("E", "04", "02");
    estado.CalendarioPeriodo(1, 2) = 30.0;
    estado.TotalesNomina(8) = QStringLiteral("1500,00");
    estado.TotalesNomina(9) = QStringLiteral("600,00");
    auto& m = estado.MatrizConceptos;
    m(184, 1) = QStringLiteral("184");
    m(184, 2) = QStringLiteral("COMPL.IT");
    m(184, 17) = QStringLiteral("1,00");
    m(184, 19) = QStringLiteral("9,99"); // a previous payslip's, for a concept left unchanged
    m(184, 20) = QString(pagado);
    int fila = 0;
    for (const Baja& b : bajas) {
        ++fila;
        estado.MatrizIncidencias(fila, 1) = QString(b.tipo);
        estado.MatrizIncidencias(fila, 2) = b.hastaFin;
        estado.MatrizIncidencias(fila, 3) = b.enMes;
        estado.MatrizIncidencias(fila, 7) = QString(b.prestacion);
    }
    return estado;
}

// The whole month gives 17 x 37,50 + 10 x 50,00 = 1137,50, less 700,00. In the relapse case the
// accident's two days end before day 4 and earn nothing, yet its 10,00 of benefit is taken off,
// while the maternity row's 500,00 is not: 1500,00 - 10,00. In the last case the accident adds
// days 4 to 10, 7 x 15,00 = 105,00.
TEST(CalculaComplementoIT, TranchesOfTheDailyBaseLessTheBenefit) {
    const struct {
        const char* nombre;
        std::vector<Baja> bajas;
        const char* pagado;
        const char* importe;
    } casos[] = {
        {"a whole month from the 1st: 17 days at 75 % and 10 at 100 %, less 700,00",
         {{"1", 30, 30, "700,00"}},
         "",
         "437,50"},
        {"a leave ended before the first tranche: nothing, written blank", {{"1", 2, 2}}, "", ""},
        {"a leave in its second month: every day at the last tranche", {{"1", 60, 30}}, "", "1500,00"},
        {"a leave running on inside the tranches: days 16 to 20 at 75 %, 21 to 25 at 100 %",
         {{"4", 25, 10}},
         "",
         "437,50"},
        {"only a maternity row: no period and no benefit, written blank", {{"2", 30, 30, "900,00"}}, "", ""},
        {"arrears: what was paid is taken off, none below zero", {{"1", 30, 30, "987,50"}}, "200,00", ""},
        {"arrears: the rest when more is due", {{"1", 30, 30, "700,00"}}, "200,00", "237,50"},
        {"an illness relapse after an accident and a maternity row takes its own row's days",
         {{"3", 2, 2, "10,00"}, {"2", 30, 30, "500,00"}, {"4", 60, 30}},
         "",
         "1490,00"},
        {"accident and illness add into one complement", {{"1", 30, 30}, {"5", 10, 10}}, "", "1242,50"},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado = estadoBajas(c.bajas, c.pagado);
        CalculaComplementoIT(estado, tablaConvenio());
        const auto& m = estado.MatrizConceptos;
        EXPECT_EQ(m(184, 1).toString(), "184") << c.nombre;
        EXPECT_EQ(m(184, 4).toString(), "A") << c.nombre;
        // Column 17 loses its 1,00 even when the amount is blank, so a blank result still counts
        // as written.
        EXPECT_TRUE(celdaVacia(m(184, 17))) << c.nombre;
        for (const int columna : {19, 21, 23}) EXPECT_EQ(m(184, columna).toString(), c.importe) << c.nombre;
        EXPECT_EQ(m(184, 2).toString(), "COMPL.IT") << c.nombre;
    }
}

TEST(CalculaComplementoIT, ARowWithoutAFirstDayIsNoTranche) {
    // 75 % from day 4, an empty row, 100 % from day 21: as if the empty row were not there.
    TablaComplemento tabla;
    tabla.enfermedad[0] = {75, 4};
    // Index 1 keeps its default, without a first day. The 75 % must run on to day 20, just before
    // the next row that has one, or the 437,50 would change.
    tabla.enfermedad[2] = {100, 21};
    EstadoCalculo estado = estadoBajas({{"1", 30, 30, "700,00"}});
    CalculaComplementoIT(estado, tabla);
    EXPECT_EQ(estado.MatrizConceptos(184, 19).toString(), "437,50");
}

// The 900,00 of benefit exceeds what these tables can give, at most 10 x 50,00 from day 21 on, and
// then nothing is written. In the arrears case above the benefit fits and the earlier payment
// exceeds the rest, which blanks the amount instead.
TEST(CalculaComplementoIT, ABenefitAboveTheComplementLeavesTheConceptAsItWas) {
    const struct {
        const char* nombre;
        TablaComplemento tabla;
    } casos[] = {
        {"no tranche at all", {}},
        {"no first tranche",
         [] {
             TablaComplemento t;
             t.enfermedad[1] = {100, 21};
             return t;
         }()},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado = estadoBajas({{"1", 30, 30, "900,00"}});
        CalculaComplementoIT(estado, c.tabla);
        EXPECT_EQ(estado.MatrizConceptos(184, 17).toString(), "1,00") << c.nombre;
        EXPECT_EQ(estado.MatrizConceptos(184, 19).toString(), "9,99") << c.nombre;
    }
}

// A missing divisor or total yields no amount, but the concept is still written: 9,99 becomes
// blank.
TEST(CalculaComplementoIT, NoNaturalDaysOrNoTotalGiveNoDailyBase) {
    for (const bool sinDias : {true, false}) {
        EstadoCalculo estado = estadoBajas({{"1", 30, 30}});
        if (sinDias)
            estado.CalendarioPeriodo(1, 2) = rt::Variant();
        else
            estado.TotalesNomina(8) = QString();
        CalculaComplementoIT(estado, tablaConvenio());
        EXPECT_EQ(estado.MatrizConceptos(184, 19).toString(), "") << sinDias;
    }
}

TEST(CalculaComplementoIT, TranchesComeFromTheWorkersExtraPayRowOfTheMonth) {
    datos_calculo::Empresa empresa;
    using datos_calculo::fila;
    // The second and third rows differ from the first in one key field each; taking either would
    // give 1 % from day 1.
    const auto base =
        empresa.anio("02", {{"ConTrabajadorPagas",
                             {
                                 fila({{0, "04"},
                                       {1, "00007"},
                                       {2, "002"},
                                       {71, "75"},
                                       {72, "4"},
                                       {73, "100"},
                                       {74, "21"},
                                       {91, "50"},
                                       {92, "1"}}),
                                 fila({{0, "04"}, {1, "00007"}, {2, "001"}, {71, "1"}, {72, "1"}}),
                                 fila({{0, "03"}, {1, "00007"}, {2, "002"}, {71, "1"}, {72, "1"}}),
                             }}});
    empresa.sesion.MiT[ranuras::ConTrabajadorPagas] =
        base->OpenRecordset("ConTrabajadorPagas", dao::dbOpenTable);

    // Illness 1137,50 as above; accident 10 days at 50 % of 600,00 / 30 from day 1: 100,00.
    EstadoCalculo estado = estadoBajas({{"1", 30, 30}, {"3", 10, 10}});
    CalculaComplementoIT(empresa.sesion, estado);
    EXPECT_EQ(estado.MatrizConceptos(184, 19).toString(), "1237,50");

    estado = estadoBajas({{"1", 30, 30, "900,00"}});
    estado.MesCalculo = QStringLiteral("05"); // no row for May
    CalculaComplementoIT(empresa.sesion, estado);
    EXPECT_EQ(estado.MatrizConceptos(184, 19).toString(), "9,99");
}

} // namespace
