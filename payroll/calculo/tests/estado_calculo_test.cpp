#include "payroll/calculo/estado_calculo.h"
#include "store/schema/ranuras.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

using rendak::EstadoCalculo;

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
    euros.sumaImporte(suma, 0.005);
    euros.sumaImporte(suma, 0.005);
    EXPECT_EQ(suma.toString(), "0,02");

    EstadoCalculo pesetas;
    pesetas.fijaMoneda("P");
    rendak::Celda total;
    pesetas.sumaImporte(total, 0.4);
    pesetas.sumaImporte(total, 0.4);
    EXPECT_EQ(total.toString(), "");
    EXPECT_RAISES(pesetas.importe(1e9), 6);
}

TEST(EstadoCalculo, ConceptNumbersGiveRowsByTheirValueWithinTheMatrix) {
    EXPECT_EQ(EstadoCalculo::filaConcepto("001"), 1);
    EXPECT_EQ(EstadoCalculo::filaConcepto("1"), 1);
    EXPECT_EQ(EstadoCalculo::filaConcepto("250"), 250);
    EXPECT_EQ(EstadoCalculo::filaConcepto("000"), 0);
    EXPECT_RAISES(EstadoCalculo::filaConcepto("251"), 9);
    EXPECT_RAISES(EstadoCalculo::filaConcepto("-1"), 9);

    EstadoCalculo estado;
    EXPECT_RAISES(estado.MatrizConceptos(251, 1), 9);
    EXPECT_RAISES(estado.MatrizConceptos(1, 25), 9);
    EXPECT_RAISES(estado.MatrizIncidencias(11, 1), 9);
    EXPECT_RAISES(estado.TotalesNomina(13), 9);
    EXPECT_RAISES(estado.VariablesFormula(-1, 1), 9);
}

TEST(EstadoCalculo, ALineIsOnThePayslipOnlyWhenItsNumberIsThere) {
    EstadoCalculo estado;
    estado.MatrizConceptos(5, 19) = QStringLiteral("100,00");
    EXPECT_FALSE(estado.lineaPresente(5));
    estado.MatrizConceptos(5, 1) = QStringLiteral("");
    EXPECT_FALSE(estado.lineaPresente(5));
    estado.MatrizConceptos(5, 1) = QStringLiteral("005");
    EXPECT_TRUE(estado.lineaPresente(5));
}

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
    EXPECT_EQ(estado.Acumulado.DiasCotizados.text(), "30  ");

    estado.TipoCalculo = QStringLiteral("1");
    estado.empiezaNomina();
    EXPECT_EQ(estado.TipoCalculo.text(), "1");
}

} // namespace
