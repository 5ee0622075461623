#include "impresion_prueba.h"

#include "payroll/parametrizacion/parametros_nomina.h"
#include "store/schema/campos.h"

#include <gtest/gtest.h>

namespace impresion_prueba {
namespace {

namespace N = campos::Nomina;
namespace P = rendak::parametros_nomina;

using ImpAntiguo = Impresion;

// Where each copy of a text landed, as (x, y) in whole millimetres after alignment.
QList<std::pair<int, int>> lugares(const QList<printer::RecordedText>& textos) {
    QList<std::pair<int, int>> l;
    for (const printer::RecordedText& t : textos)
        l << std::pair{int(std::lround(t.xMm())), int(std::lround(t.yMm()))};
    return l;
}

TEST_F(ImpAntiguo, AccrualRowsAreTotalledInTheColumnOfTheFirstAmount) {
    ponDefecto(rendak::DefectoAntiguo, rendak::ParametrosOficial);
    hoja.PonTexto(N::campo30, "40,00"); // line 3: beside line 2 on the old form's first row
    impresora.Imp_Antiguo(hoja);
    prn.EndDoc();
    const printer::RecordedPage pagina = paginas().at(0);
    const auto derecha = [&](int x, const QString& t) { return int(std::lround(xAlineada(x, t, 1))); };
    // Line 1 goes straight into the totals column and is no row of its own.
    EXPECT_EQ(lugares(todos(pagina, "1000,00")), (QList<std::pair<int, int>>{{derecha(196, "1000,00"), 52}}));
    // Lines 2 and 3 share a row: each at its place, their total once in the totals column.
    EXPECT_EQ(lugares(todos(pagina, "150,00")), (QList<std::pair<int, int>>{{derecha(90, "150,00"), 57}}));
    EXPECT_EQ(lugares(todos(pagina, "40,00")), (QList<std::pair<int, int>>{{derecha(160, "40,00"), 57}}));
    EXPECT_EQ(lugares(todos(pagina, "190,00")), (QList<std::pair<int, int>>{{derecha(196, "190,00"), 57}}));
    // Line 18 alone on its row (line 19 empty): printed, and again as that row's total.
    EXPECT_EQ(lugares(todos(pagina, "60,00")),
              (QList<std::pair<int, int>>{{derecha(90, "60,00"), 97}, {derecha(196, "60,00"), 97}}));
    // Rows without amounts print no total: a zero total is an empty text in the old model.
    EXPECT_TRUE(todos(pagina, "0,00").isEmpty());
}

TEST_F(ImpAntiguo, UnemploymentAndTrainingAtOnePlaceMakeOneLine) {
    ponDefecto(rendak::DefectoAntiguo, rendak::ParametrosOficial);
    hoja.PonTexto(N::campo24, "999,00");
    hoja.PonTexto(N::campo124, "1000,00");
    hoja.PonTexto(N::campo125, "1,55");
    hoja.PonTexto(N::campo128, "0,10");
    impresora.Imp_Antiguo(hoja);
    prn.EndDoc();
    const printer::RecordedPage pagina = paginas().at(0);
    const QStringList textos = pagina.textList();
    for (const char* linea : {"1000,00", "1,65", "16,50"}) {
        const printer::RecordedText& t = texto(pagina, linea);
        EXPECT_NEAR(t.yMm(), 175, 0.01) << linea;
    }
    for (const char* ausente : {"20,80", "1,34", "1341,65", "0,10", "1,55"})
        EXPECT_FALSE(textos.contains(ausente)) << ausente << ": fields 125 to 129 take no place of their own";
}

TEST_F(ImpAntiguo, PesetasTotalsHaveNoDecimalsAndTheEuroNetPayPrints) {
    ponDefecto(rendak::DefectoAntiguo, rendak::ParametrosOficial);
    rendak::HojaNomina pesetas{"P", "166,386"};
    rellena(pesetas);
    ajustes.moneda = "P";
    pesetas.PonTexto(N::campo124, "900");
    pesetas.PonTexto(N::campo119, "150000");
    pesetas.PonTexto(N::campo120, "25000");
    pesetas.PonTexto(N::campo155, "157033");
    impresora.Imp_Antiguo(pesetas);
    prn.EndDoc();
    const printer::RecordedPage pagina = paginas().at(0);
    const QStringList textos = pagina.textList();
    EXPECT_TRUE(textos.contains("15")) << "900 at 1,65 %";
    EXPECT_TRUE(textos.contains("175000")) << "the common-contingencies base";
    EXPECT_NEAR(texto(pagina, "943,79").yMm(), 221, 0.01) << "the net pay in euros";
}

} // namespace
} // namespace impresion_prueba
