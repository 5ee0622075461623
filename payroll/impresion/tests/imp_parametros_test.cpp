#include "impresion_prueba.h"

#include "payroll/parametrizacion/parametros_factura.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "store/schema/campos.h"

#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace impresion_prueba {
namespace {

namespace N = campos::Nomina;
namespace F = rendak::parametros_factura;
namespace P = rendak::parametros_nomina;

class ImpParametros : public Impresion {
protected:
    // The layout's position of a field, read from the company's file with the codec.
    std::pair<double, double> posicion(int campo) const {
        const QString texto = *rendak::leeTextoRegistro(carpeta.path("DATOS/PAR00001.DAT"), 1600);
        const QString valor = P::decodifica(texto)[campo];
        return {valor.left(3).toDouble(), valor.right(3).toDouble()};
    }
};

TEST_F(ImpParametros, TheDefaultLayoutPlacesEveryItemWhereItsFileSays) {
    ponDefecto(rendak::DefectoOficial, rendak::ParametrosOficial);
    ajustes.oficial = {"297", "-3", "5"};
    hoja.PonTexto(N::campo26, "OTRO");
    impresora.Imp_Parametros(hoja);
    impresora.Imp_Parametros(hoja);
    prn.EndDoc();
    ASSERT_EQ(grabadora->documents().size(), 1) << "the copies are pages of one document";
    ASSERT_EQ(paginas().size(), 2);
    const printer::RecordedPage pagina = paginas().at(0);
    EXPECT_EQ(pagina.setup.paperHeight, 16673) << "56.71 twips a millimetre, 297 - 3 mm";
    EXPECT_EQ(pagina.setup.paperWidth, 11909);
    EXPECT_TRUE(pagina.lines.isEmpty()) << "the form brings its own boxes";

    // Printed text, the layout field of its position, the alignment of the window box it belongs to.
    const struct {
        const char* texto;
        int campo;
        int alineacion;
    } casos[] = {
        {"TALLERES PEÑA SL", 0, 0},
        {"12", 6, 1},
        {"30", 17, 1},
        {"1000,00", P::campoFila(0) + 3, 1},
        {"150,00", P::campoFila(1) + 3, 1},
        {"60,00", P::campoFila(17) + 3, 1},
        {"1210,00", P::TotalDevengado, 1},
        {"1341,67", P::BaseComunes, 1},
        {"85,20", P::TotalAportaciones, 1},
        {"50,00", P::Anticipos, 1},
        {"30,00", P::Especie, 1}, // the goods in kind at the place of the withholding on them
        {"10,01", P::campoFila(32) + 3, 1},
        {"943,80", P::Liquido, 1},
        {"2004", P::DiaRecibo + 2, 1},
        {"1150,00", P::RemuneracionMensual, 0},
        {"1341,60", P::TotalComunes, 0},
        {" 1341,66", P::BaseProfesionales, 1},
        {"0,00", P::BaseHoras, 1},
    };
    for (const auto& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        const auto [x, y] = posicion(c.campo);
        const printer::RecordedText& impreso = texto(pagina, t);
        EXPECT_NEAR(impreso.xMm(), xAlineada(x, t, c.alineacion) + 5, 0.01) << c.texto;
        EXPECT_NEAR(impreso.yMm(), y - 3, 0.01) << c.texto;
    }
    // A row's text comes from the layout, right-aligned in 8 as stored, beside the amount of the window's
    // line of the same row, whatever concept that line holds.
    const auto [x, y] = posicion(P::campoFila(32) + 2);
    const printer::RecordedText& embargo = texto(pagina, " EMBARGO");
    EXPECT_NEAR(embargo.xMm(), x + 5, 0.01);
    EXPECT_NEAR(embargo.yMm(), y - 3, 0.01);
    EXPECT_NEAR(texto(pagina, "C.SINDIC").yMm(), posicion(P::campoFila(33) + 2).second - 3, 0.01)
        << "a listed concept prints its text even without an amount";
    EXPECT_FALSE(pagina.textList().contains("3,00")) << "the withholding in kind is not printed";
    EXPECT_FALSE(pagina.textList().contains("OTRO")) << "nor the window's own line texts";
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(ImpParametros, BothOfficialModelsPlaceTheWithholdingBaseByItsBoxsText) {
    // The plain number " 1210" is narrower than the box's "1210,00", whose width sets where it ends.
    hoja.PonTexto(N::campo137, "1210,00");
    const struct {
        const char* defecto;
        void (rendak::ImpresoraNominas::*imprime)(const rendak::ModeloNomina&);
    } modelos[] = {{rendak::DefectoOficial, &rendak::ImpresoraNominas::Imp_Parametros},
                   {rendak::DefectoAntiguo, &rendak::ImpresoraNominas::Imp_Antiguo}};
    for (const auto& m : modelos) {
        grabadora->clear();
        ponDefecto(m.defecto, rendak::ParametrosOficial);
        (impresora.*m.imprime)(hoja);
        prn.EndDoc();
        const auto [x, y] = posicion(P::BaseSujeta);
        const printer::RecordedText& base = texto(paginas().at(0), " 1210");
        EXPECT_NEAR(base.xMm(), xAlineada(x, "1210,00", 1), 0.01) << m.defecto;
        EXPECT_NEAR(base.yMm(), y, 0.01) << m.defecto;
    }
}

TEST_F(ImpParametros, NormalTextsAreTheCataloguesAndAnUnknownConceptPrintsNothing) {
    ponDefecto(rendak::DefectoOficial, rendak::ParametrosOficial);
    ajustes.reducido = false;
    impresora.Imp_Parametros(hoja);
    prn.EndDoc();
    const QStringList textos = paginas().at(0).textList();
    EXPECT_TRUE(textos.contains("SALARIO BASE"));
    EXPECT_TRUE(textos.contains("CUOTA SINDICAL"));
    EXPECT_FALSE(textos.contains("SAL.BASE"));
    EXPECT_FALSE(textos.contains(" EMBARGO"));
}

TEST_F(ImpParametros, WithoutALayoutFileItWarnsAndPrintsNothing) {
    impresora.Imp_Parametros(hoja);
    impresora.Imp_Parametros(hoja);
    prn.EndDoc();
    EXPECT_EQ(avisos, QStringList{rendak::ImpresoraNominas::SinParametrizacion(rendak::ParametrosOficial)})
        << "once for the print command";
    EXPECT_TRUE(grabadora->documents().isEmpty());
}

TEST_F(ImpParametros, AShortLayoutPrintsWhatItHas) {
    QStringList campos(P::NumeroCampos, QString());
    campos[0] = "015,019";
    campos[P::Liquido] = "187,230";
    ponParametros(rendak::ParametrosOficial, P::codifica(campos).left(200));
    impresora.Imp_Parametros(hoja);
    prn.EndDoc();
    EXPECT_EQ(paginas().at(0).textList(), QStringList({"TALLERES PEÑA SL"}));
}

// A position on the paper's last line, which the layout editor takes, prints on that sheet's last line, and
// the rest of the payslip on the same sheet.
TEST_F(ImpParametros, APositionOnThePapersLastLinePrintsOnItsSheet) {
    QStringList oficial(P::NumeroCampos, QString());
    oficial[0] = "015,297";
    oficial[P::Liquido] = "187,230";
    ponParametros(rendak::ParametrosOficial, P::codifica(oficial));
    QStringList factura(F::NumeroCampos, QString());
    factura[0] = "015,297";
    factura[F::Liquido] = "187,230";
    ponParametros(rendak::ParametrosFactura, F::codifica(factura, {}));
    for (const auto imprime :
         {&rendak::ImpresoraNominas::Imp_Parametros, &rendak::ImpresoraNominas::Imp_Antiguo,
          &rendak::ImpresoraNominas::Imp_NomFact}) {
        grabadora->clear();
        (impresora.*imprime)(hoja);
        prn.EndDoc();
        ASSERT_EQ(paginas().size(), 1);
        const printer::RecordedPage pagina = paginas().at(0);
        const printer::RecordedText& nombre = texto(pagina, "TALLERES PEÑA SL");
        EXPECT_NEAR(nombre.yMm() + printer::lineHeightTwips(nombre.font) / printer::TwipsPerMillimetre,
                    pagina.setup.pageSizeTwips().height() / printer::TwipsPerMillimetre, 0.02);
        EXPECT_NEAR(texto(pagina, "943,80").yMm(), 230, 0.01);
    }
}

TEST_F(ImpParametros, APositionThatIsNoNumberEndsTheCopyNamingTheFileAndPlace) {
    QStringList campos(P::NumeroCampos, QString());
    campos[0] = "015,019";
    campos[1] = "ab,cde";
    ponParametros(rendak::ParametrosOficial, P::codifica(campos));
    try {
        impresora.Imp_Parametros(hoja);
        ADD_FAILURE() << "printed";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 13);
        EXPECT_TRUE(error.description().contains("PAR00001.DAT")) << error.description().toStdString();
        EXPECT_TRUE(error.description().contains("8 a 14")) << error.description().toStdString();
    }
    prn.KillDoc();
    EXPECT_TRUE(grabadora->documents().isEmpty());
}

TEST_F(ImpParametros, ADamagedLayoutFileIsToldAndNothingIsPrinted) {
    carpeta.writeFile("DATOS/PAR00001.DAT", QByteArray("\x99\x05", 2) + QByteArray(300, 'x'));
    EXPECT_RAISES(impresora.Imp_Parametros(hoja), 62);
    prn.EndDoc();
    EXPECT_TRUE(grabadora->documents().isEmpty());
}

TEST_F(ImpParametros, APaperOfNoLengthIsToldInsteadOfSetUp) {
    ponDefecto(rendak::DefectoOficial, rendak::ParametrosOficial);
    ajustes.oficial.papel = "";
    EXPECT_RAISES(impresora.Imp_Parametros(hoja), 380);
    ajustes.marcaVersion = "3.10";
    EXPECT_NO_THROW(impresora.Imp_Parametros(hoja)) << "the printer's own paper";
}

} // namespace
} // namespace impresion_prueba
