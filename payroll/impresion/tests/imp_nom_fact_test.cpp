#include "impresion_prueba.h"

#include "payroll/parametrizacion/parametros_factura.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "store/schema/campos.h"

#include <gtest/gtest.h>

namespace impresion_prueba {
namespace {

namespace N = campos::Nomina;
namespace F = rendak::parametros_factura;
namespace P = rendak::parametros_nomina;

using ImpNomFact = Impresion;

TEST_F(ImpNomFact, LinesTakeTheLayoutsConceptRowsAndTheContributionsFollowAsLines) {
    ponDefecto(rendak::DefectoFactura, rendak::ParametrosFactura);
    ajustes.factura = {"297", "2", "2.5"}; // a point counts in the offsets
    impresora.Imp_NomFact(hoja);
    impresora.Imp_NomFact(hoja);
    prn.EndDoc();
    ASSERT_EQ(paginas().size(), 2);
    const printer::RecordedPage pagina = paginas().at(0);
    EXPECT_EQ(pagina.setup.paperHeight, 16956) << "56.71 twips a millimetre, 297 + 2 mm";
    const auto en = [&](const QString& t, double x, double y, int alineacion) {
        const printer::RecordedText& impreso = texto(pagina, t);
        EXPECT_NEAR(impreso.xMm(), xAlineada(x, t, alineacion) + 2.5, 0.01) << t.toStdString();
        EXPECT_NEAR(impreso.yMm(), y + 2, 0.01) << t.toStdString();
    };
    // The default's columns: description 20, units 110, base 135, accrual 165, deduction 195; rows 4 mm
    // apart from line 52.
    en("SAL.BASE", 20, 52, 0);
    en("1000,00", 165, 52, 1);
    en("PL.TRANS", 20, 52 + 4 * 17, 0);
    en("60,00", 165, 52 + 4 * 17, 1);
    en(" EMBARGO", 20, 52 + 4 * 32, 0);
    en("10,01", 195, 52 + 4 * 32, 1); // an other deduction in the deduction column
    // The last row with a concept is the third other deduction (row 34, line 188): the lines go below it.
    en("COTIZ. SEG. SOCIAL CC", 20, 192, 0);
    en("1341,67", 135, 192, 1);
    en("4,70", 110, 192, 1);
    en("63,06", 195, 192, 1);
    en("COTIZ. DESEMPLEO", 20, 196, 0);
    en("COTIZ F. PROFES", 20, 200, 0);
    en("RETENCION I.R.P.F", 20, 204, 0); // overtime without amounts takes no line
    en("ANTICIPOS", 20, 208, 0);
    en("50,00", 195, 208, 1);
    en("I.R.P.F ESPECIES", 20, 212, 0);
    en("30,00", 135, 212, 1);
    en("3,00", 195, 212, 1);
    en("85,20", 135, 232, 1);
    en("1341,60", 60, 275, 0); // the common-contingencies base
    EXPECT_FALSE(pagina.textList().contains("TOTAL APORTACIONES"));
}

TEST_F(ImpNomFact, ALayoutWithoutConceptsPrintsNoLinesAndAMissingOneWarns) {
    impresora.Imp_NomFact(hoja);
    EXPECT_EQ(avisos, QStringList{rendak::ImpresoraNominas::SinParametrizacion(rendak::ParametrosFactura)});
    QStringList campos(F::NumeroCampos, QString());
    campos[F::Anticipos] = "150,200";
    campos[F::TotalDevengado] = "150,100";
    ponParametros(rendak::ParametrosFactura, F::codifica(campos, {"020,050", "100,050", "", "", ""}));
    impresora.Imp_NomFact(hoja);
    prn.EndDoc();
    EXPECT_EQ(paginas().at(0).textList(), QStringList({"1210,00", "50,00"}));
}

// A column the layout gives no position prints nothing on the lines below the concepts; the others print.
TEST_F(ImpNomFact, ALineBelowTheConceptsPrintsNothingInAColumnWithoutPosition) {
    QStringList campos(F::NumeroCampos, QString());
    campos[F::campoFila(0)] = "001";
    campos[F::campoFila(0) + 1] = "SAL.BASE";
    ponParametros(rendak::ParametrosFactura, F::codifica(campos, {"020,050", "", "", "", "195,050"}));
    impresora.Imp_NomFact(hoja);
    prn.EndDoc();
    const printer::RecordedPage pagina = paginas().at(0);
    EXPECT_NEAR(texto(pagina, "COTIZ. SEG. SOCIAL CC").yMm(), 54, 0.01);
    EXPECT_NEAR(texto(pagina, "63,06").yMm(), 54, 0.01) << "the deduction column";
    EXPECT_EQ(todos(pagina, "1341,67").size(), 0) << "no base-value column";
    EXPECT_EQ(todos(pagina, "4,70").size(), 0) << "no units column";
}

// A row with a concept and no position, which the layout editors save (an invoice row without description
// gets no positions), prints nothing where it has none, and the rest of the payslip prints: on the official
// models the amount of a row that gives only its amount's position, on the invoice the lines below the
// concepts after the last row the list places.
TEST_F(ImpNomFact, AConceptWithoutPositionPrintsNothingThereAndTheRestPrints) {
    QStringList factura(F::NumeroCampos, QString());
    factura[F::campoFila(0)] = "001";
    factura[F::campoFila(0) + 1] = "SAL.BASE";
    factura[F::campoFila(1)] = "004";
    factura[F::TotalDevengado] = "196,159";
    ponParametros(rendak::ParametrosFactura,
                  F::codifica(factura, {"020,050", "110,050", "135,050", "165,050", "195,050"}));
    QStringList oficial(P::NumeroCampos, QString());
    oficial[P::campoFila(0)] = "001";
    oficial[P::campoFila(0) + 1] = "SAL.BASE";
    oficial[P::campoFila(1)] = "004";
    oficial[P::campoFila(1) + 1] = "PL.TRANS";
    oficial[P::campoFila(1) + 3] = "094,070";
    oficial[P::TotalDevengado] = "196,159";
    ponParametros(rendak::ParametrosOficial, P::codifica(oficial));
    for (const auto imprime :
         {&rendak::ImpresoraNominas::Imp_Parametros, &rendak::ImpresoraNominas::Imp_Antiguo,
          &rendak::ImpresoraNominas::Imp_NomFact}) {
        grabadora->clear();
        EXPECT_NO_THROW((impresora.*imprime)(hoja));
        prn.EndDoc();
        ASSERT_EQ(paginas().size(), 1);
        const printer::RecordedPage pagina = paginas().at(0);
        EXPECT_FALSE(pagina.textList().contains("PL.TRANS"));
        EXPECT_NEAR(texto(pagina, "1210,00").yMm(), 159, 0.01) << "the total accrued";
        if (imprime == &rendak::ImpresoraNominas::Imp_NomFact) {
            EXPECT_NEAR(texto(pagina, "SAL.BASE").yMm(), 50, 0.01);
            EXPECT_TRUE(todos(pagina, "150,00").isEmpty()) << "the second row has no column";
            EXPECT_NEAR(texto(pagina, "COTIZ. SEG. SOCIAL CC").yMm(), 54, 0.01) << "below the first row";
        } else {
            EXPECT_FALSE(pagina.textList().contains("SAL.BASE"));
            EXPECT_NEAR(texto(pagina, "150,00").xMm(), xAlineada(94, "150,00", 1), 0.01);
            EXPECT_NEAR(texto(pagina, "150,00").yMm(), 70, 0.01);
        }
    }
}

} // namespace
} // namespace impresion_prueba
