#include "impresion_prueba.h"

#include "payroll/parametrizacion/parametros_factura.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "store/schema/campos.h"
#include "testkit/raised_error.h"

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

TEST_F(ImpNomFact, ALineBelowTheConceptsWithoutItsColumnIsToldNotPrintedAtRandom) {
    QStringList campos(F::NumeroCampos, QString());
    campos[F::campoFila(0)] = "001";
    campos[F::campoFila(0) + 1] = "SAL.BASE";
    ponParametros(rendak::ParametrosFactura, F::codifica(campos, {"020,050", "", "", "", ""}));
    try {
        impresora.Imp_NomFact(hoja);
        ADD_FAILURE() << "printed";
    } catch (const rt::Error& error) {
        EXPECT_TRUE(error.description().contains("Valor Base")) << error.description().toStdString();
    }
}

TEST_F(ImpNomFact, AConceptWithoutItsDescriptionPlaceEndsTheCopyAsOnTheOfficialModel) {
    // The layout editor stores no positions for a row with a code and no description.
    QStringList factura(F::NumeroCampos, QString());
    factura[F::campoFila(0)] = "001";
    ponParametros(rendak::ParametrosFactura, F::codifica(factura, {"020,050", "", "", "", ""}));
    QStringList oficial(P::NumeroCampos, QString());
    oficial[P::campoFila(0)] = "001";
    oficial[P::campoFila(0) + 1] = "SAL.BASE";
    ponParametros(rendak::ParametrosOficial, P::codifica(oficial));
    // An empty payslip: no line below the concepts needs the entry's columns.
    const rendak::HojaNomina vacia{"E", "166,386"};
    for (const auto imprime :
         {&rendak::ImpresoraNominas::Imp_NomFact, &rendak::ImpresoraNominas::Imp_Parametros,
          &rendak::ImpresoraNominas::Imp_Antiguo}) {
        EXPECT_RAISES((impresora.*imprime)(vacia), 13);
        prn.KillDoc();
    }
    EXPECT_TRUE(grabadora->documents().isEmpty());
}

} // namespace
} // namespace impresion_prueba
