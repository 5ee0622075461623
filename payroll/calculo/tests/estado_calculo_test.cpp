/*
 * Checks the state that one payslip calculation carries: how a currency mark, a worker's contract
 * row and a company row become flags and rounding units, and how amounts, matrix indices and
 * payslip lines behave afterwards. Every case works on fresh EstadoCalculo objects, so nothing
 * carries over between cases. The two cases that read records build a small table in a temporary
 * folder and walk it in step with a list of expectations. The currency has to be set before
 * amounts are formatted or summed, because the same sum rounds differently in euros and in
 * pesetas.
 */
#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/tests/datos_calculo.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

using rendak::EstadoCalculo;

// Only a capital "E" selects euros. A lower-case "e" and an empty mark both give the peseta
// settings, so the comparison is exact and pesetas are the fallback.
TEST(EstadoCalculo, CurrencyChoosesTheAmountFormatTheRoundingUnitsAndTheRateTable) {
    const struct {
        const char* indicador;
        const char* formato;
        int unidad;
        double unidadBases;
        int tabla;
    } casos[] = {
        {"E", "112 N", 0, 0, ranuras::CotizacionEuros},
        {"P", "100 N", 100, 3000, ranuras::Cotizacion},
        {"e", "100 N", 100, 3000, ranuras::Cotizacion},
        {"", "100 N", 100, 3000, ranuras::Cotizacion},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado;
        estado.fijaMoneda(c.indicador);
        EXPECT_EQ(estado.formatoImporte(), c.formato) << c.indicador;
        EXPECT_EQ(estado.UnidadRedondeo, c.unidad) << c.indicador;
        EXPECT_EQ(estado.UnidadRedondeoBases, c.unidadBases) << c.indicador;
        EXPECT_EQ(estado.NtablaCot, c.tabla) << c.indicador;
    }
}

// The contract code is matched as text: "085" marks a special contract and "85" does not. The
// assimilated mark needs "1" in campo48. The two part-time fields are read differently: "0" in
// campo38 counts because the field has text, while "0" in campo39 does not and "0,5" does.
TEST(EstadoCalculo, SituationFlagsComeFromTheContractThePartTimeFieldsAndTheAssimilatedMark) {
    namespace c = campos::TrabajadoresVar;
    const struct {
        const char* situacion;
        std::map<int, rt::Variant> campos;
        bool especial;
        bool asimilado;
        bool parcial;
    } casos[] = {
        {"001", {{c::campo19, "085"}, {c::campo39, "0"}}, true, false, false},
        {"002", {{c::campo19, "097"}, {c::campo48, "1"}}, true, true, false},
        {"003", {{c::campo19, "421"}, {c::campo48, "0"}}, true, false, false},
        {"004", {{c::campo19, "85"}, {c::campo38, "LMX"}}, false, false, true},
        {"005", {{c::campo38, "0"}}, false, false, true},
        {"006", {{c::campo39, "0,5"}}, false, false, true},
        {"007", {}, false, false, false},
    };
    testkit::TempProgramFolder carpeta;
    testkit::Rows filas;
    for (const auto& caso : casos) {
        // A copy, because the cases are const and the worker and situation fields still have to be
        // added to each row.
        std::map<int, rt::Variant> campos = caso.campos;
        campos[c::campo0] = "00001";
        campos[c::campo1] = caso.situacion;
        filas.push_back(datos_calculo::fila(campos));
    }
    const auto situaciones = testkit::buildTable(carpeta.dataFolder(), "NOM00001.MDB",
                                                 schema::DatabaseKind::Company, {"TrabajadoresVar", filas});
    // From here the record and the case advance together, so the rows must come back in the order
    // of the cases; the ascending situation codes "001" to "007" follow that order.
    situaciones->MoveFirst();
    for (const auto& caso : casos) {
        EstadoCalculo estado;
        estado.fijaSituacion(*situaciones);
        EXPECT_EQ(estado.ContratoEspecialCalculo, caso.especial) << caso.situacion;
        EXPECT_EQ(estado.RegimenAsimiladoCalculo, caso.asimilado) << caso.situacion;
        EXPECT_EQ(estado.TiempoParcialCalculo, caso.parcial) << caso.situacion;
        situaciones->MoveNext();
    }
}

// The third company has neither field filled and must end like the second one: pesetas, with
// nothing taken off the extra pays.
TEST(EstadoCalculo, TheCompanyRecordGivesTheCurrencyAndWhetherSickLeaveComesOffTheExtraPays) {
    namespace c = campos::EmpresasNom;
    testkit::TempProgramFolder carpeta;
    const auto empresas = testkit::buildTable(
        carpeta.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
        {"EmpresasNom",
         {datos_calculo::fila({{c::campo0, "00001"}, {c::campo13, "1"}, {c::campo14, "E"}}),
          datos_calculo::fila({{c::campo0, "00002"}, {c::campo13, "0"}, {c::campo14, "e"}}),
          datos_calculo::fila({{c::campo0, "00003"}})}});
    // One entry for each company row above, in the same order.
    const struct {
        bool euros;
        bool descuenta;
    } esperados[] = {{true, true}, {false, false}, {false, false}};
    empresas->MoveFirst();
    for (const auto& esperado : esperados) {
        EstadoCalculo estado;
        estado.fijaEmpresa(*empresas);
        EXPECT_EQ(estado.euros(), esperado.euros);
        EXPECT_EQ(estado.UnidadRedondeoBases, esperado.euros ? 0 : 3000);
        EXPECT_EQ(estado.DescuentaITPagas, esperado.descuenta);
        empresas->MoveNext();
    }
}

TEST(EstadoCalculo, AmountsAreRoundedTextsAndARunningSumIsRoundedAfterEachAddition) {
    EstadoCalculo euros;
    euros.fijaMoneda("E");
    EXPECT_EQ(euros.importe(1234.565), "1234,57");
    EXPECT_EQ(euros.importe(0), "");
    EXPECT_EQ(euros.importe(-0.5), "-,50");
    EXPECT_EQ(EstadoCalculo::leeImporte(rendak::Celda()), 0);
    EXPECT_EQ(EstadoCalculo::leeImporte(QStringLiteral("-,50")), -0.5);

    rendak::Celda suma;
    euros.sumaImporte(suma, 0.004);
    euros.sumaImporte(suma, 0.004);
    EXPECT_EQ(suma.toString(), "") << "each addition rounds, so 0.004 twice stays zero";
    // The first 0.005 rounds up to 0,01; the second makes 0.015, which rounds to 0,02. Rounding
    // only at the end would give 0,01.
    euros.sumaImporte(suma, 0.005);
    euros.sumaImporte(suma, 0.005);
    EXPECT_EQ(suma.toString(), "0,02");

    EstadoCalculo pesetas;
    pesetas.fijaMoneda("P");
    rendak::Celda total;
    // In whole pesetas 0.4 rounds to zero both times, although the unrounded sum of 0.8 would have
    // given 1.
    pesetas.sumaImporte(total, 0.4);
    pesetas.sumaImporte(total, 0.4);
    EXPECT_EQ(total.toString(), "");
    // Ten digits do not fit the amount text, and the call raises error 6 instead of cutting the
    // number.
    EXPECT_RAISES(pesetas.importe(1e9), 6);
}

// A concept number is read by its value, so "001" and "1" share row 1. Zero is a valid row and 250
// is the last one; anything outside raises error 9.
TEST(EstadoCalculo, ConceptNumbersGiveRowsByTheirValueWithinTheMatrix) {
    EXPECT_EQ(EstadoCalculo::filaConcepto("001"), 1);
    EXPECT_EQ(EstadoCalculo::filaConcepto("1"), 1);
    EXPECT_EQ(EstadoCalculo::filaConcepto("250"), 250);
    EXPECT_EQ(EstadoCalculo::filaConcepto("000"), 0);
    EXPECT_RAISES(EstadoCalculo::filaConcepto("251"), 9);
    EXPECT_RAISES(EstadoCalculo::filaConcepto("-1"), 9);

    EstadoCalculo estado;
    // The limits are checked on each index separately: 251 is one past the last row and 25 one
    // past the last column.
    EXPECT_RAISES(estado.MatrizConceptos(251, 1), 9);
    EXPECT_RAISES(estado.MatrizConceptos(1, 25), 9);
    EXPECT_RAISES(estado.MatrizIncidencias(11, 1), 9);
    EXPECT_RAISES(estado.TotalesNomina(13), 9);
    EXPECT_RAISES(estado.VariablesFormula(-1, 1), 9);
}

// Column 1 alone decides. An amount in column 19 without a number is no line, and an empty text in
// column 1 counts as no number.
TEST(EstadoCalculo, ALineIsOnThePayslipOnlyWhenItsNumberIsThere) {
    EstadoCalculo estado;
    estado.MatrizConceptos(5, 19) = QStringLiteral("100,00");
    EXPECT_FALSE(estado.lineaPresente(5));
    estado.MatrizConceptos(5, 1) = QStringLiteral("");
    EXPECT_FALSE(estado.lineaPresente(5));
    estado.MatrizConceptos(5, 1) = QStringLiteral("005");
    EXPECT_TRUE(estado.lineaPresente(5));
}

// The first and last cells of the concept matrix are filled so that a partial clearing would show.
// The calendar, the totals and the accumulated figures must survive the call. Kind "4" turns into
// "5" when a payslip starts, while kind "1" stays as it is.
TEST(EstadoCalculo, ANewPayslipClearsItsLinesAndVariablesAndKeepsWhatLaterStepsRebuild) {
    EstadoCalculo estado;
    estado.TipoCalculo = QStringLiteral("4");
    estado.MatrizConceptos(1, 1) = QStringLiteral("001");
    estado.MatrizConceptos(250, 24) = QStringLiteral("12,00");
    estado.VariablesFormula(14, 2) = 3.0;
    estado.CalendarioDias(1, 1) = 4.0;
    estado.TotalesNomina(12) = QStringLiteral("900,00");
    estado.Acumulado.DiasCotizados = QStringLiteral("30");

    estado.empiezaNomina();

    EXPECT_EQ(estado.TipoCalculo.text(), "5");
    EXPECT_TRUE(estado.MatrizConceptos(1, 1).isEmpty());
    EXPECT_TRUE(estado.MatrizConceptos(250, 24).isEmpty());
    EXPECT_TRUE(estado.VariablesFormula(14, 2).isEmpty());
    EXPECT_EQ(estado.CalendarioDias(1, 1).toDouble(), 4.0);
    EXPECT_EQ(estado.TotalesNomina(12).toString(), "900,00");
    // The field has a fixed width of four, so "30" reads back with two blanks after it.
    EXPECT_EQ(estado.Acumulado.DiasCotizados.text(), "30  ");

    estado.TipoCalculo = QStringLiteral("1");
    estado.empiezaNomina();
    EXPECT_EQ(estado.TipoCalculo.text(), "1");
}

} // namespace
