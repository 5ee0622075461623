// The invoice-style payslip layout editor: the column starts of the concept list go into every described
// row's block, its one default loads without a question, and a company without a layout is named as it is.
#include "entorno_basteo.h"

#include "masters/par_n_factura.h"

#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/impresora_nominas.h"
#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"

#include "platform/forms/layout_check.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"

#include <QTest>

namespace basteo::prueba {
namespace {

using testkit::boxText;

QString b(int n) {
    return QString(n, u' ');
}

// An invoice-style layout text by hand: the company name at 015,006, concept 1 with its short text in the
// first list row, the list's columns from `descripcion` (units 110, base 135, accrual 165, deduction 195,
// line 50), paper 297.
QString factura(const QString& descripcion) {
    return "015,006" + b(17 * 7) + "    001SAL.BASE" + descripcion + "110,050135,050165,050195,050" +
           b(31 * 50 + 22 * 7 + 4 * 50 + 13 * 7) + "   297" + b(12);
}

QString inicio(const ParNFactura& v, int columna) {
    return v.control("Text2", columna).prop("Text").toString();
}

class ParNFacturaTest : public EntornoBasteo {
protected:
    ParNFacturaTest() {
        tabla(ranuras::ConceptosNOM, {testkit::rowWith({{0, "001"}, {1, "SALARIO BASE"}, {2, "SAL.BASE"}})});
        tabla(ranuras::Empresas, {testkit::rowWith({{0, "00001"}, {5, "Talleres Zubiri, S.L."}}),
                                  testkit::rowWith({{0, "00002"}, {5, "Aceros Ibarra, S.A."}})});
    }
};

TEST_F(ParNFacturaTest, TheDefaultWithAMovedColumnIsWrittenWholeAndPrintedThere) {
    escribeDatos("NominaFac.DAT", registroParametros(factura("020,050"), 2200));
    auto v = abre<ParNFactura>();
    EXPECT_EQ(v->windowTitle(), "Parametrización Nom. tipo Factura");
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    testkit::press(*v, "Defecto");
    EXPECT_EQ(cajas(*v, 19).mid(17), (QStringList{"001", "SAL.BASE"}));
    EXPECT_EQ(inicio(*v, 0), "020,050");
    EXPECT_EQ(inicio(*v, 4), "195,050");
    forms::Control& descripcion = v->control("Text2", 0);
    descripcion.SetFocus();
    descripcion.setProp("Text", QString());
    // The point types the comma, letters are refused: what the box took is asked about, and kept.
    QTest::keyClicks(descripcion.widget(), "030.050x");
    EXPECT_EQ(inicio(*v, 0), "030,050");
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(),
              QStringList{"No se ha admitido todo lo tecleado: la casilla admite una posición "
                          "en milímetros, columna y línea (CCC,LLL), y se ha quedado en "
                          "«030,050». ¿La deja así?"});
    EXPECT_EQ(leeDatos("FAC00001.DAT"), registroParametros(factura("030,050"), 2200));

    auto grabadora = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn(grabadora);
    const rendak::AjustesImpresion ajustes{
        grabadora, "Arial", true, {}, {"297", "2", "3"}, "E", "    ", programa.dataFolder(), "00001"};
    rendak::ImpresoraNominas impresora(
        prn, ajustes, [](const QString&) { return QString(); },
        [](const QString& aviso) { ADD_FAILURE() << aviso.toStdString(); });
    rendak::HojaNomina hoja("E", "166,386");
    namespace N = campos::Nomina;
    hoja.PonTexto(N::campo22, "1");
    hoja.PonTexto(N::campo23, "SAL.BASE");
    hoja.PonTexto(N::campo24, "1000,00");
    impresora.Imp_NomFact(hoja);
    prn.EndDoc();
    ASSERT_EQ(grabadora->documents().size(), 1);
    const QList<printer::RecordedText> textos = grabadora->documents()[0].pages[0].texts;
    const auto concepto = std::find_if(textos.cbegin(), textos.cend(),
                                       [](const printer::RecordedText& t) { return t.text == "SAL.BASE"; });
    ASSERT_NE(concepto, textos.cend());
    EXPECT_NEAR(concepto->xMm(), 30 + 3, 0.01);
    EXPECT_NEAR(concepto->yMm(), 50 + 2, 0.01);
}

TEST_F(ParNFacturaTest, TheColumnStartsComeFromTheFirstRowAndAreCheckedBeforeASave) {
    // The company's layout, whose first list row has no short text: no column starts. Its name's case is
    // not the one the editor writes.
    const QByteArray guardado = registroParametros("015,006" + b(2189 - 7 - 18) + "   297" + b(12), 2200);
    escribeDatos("Fac00001.DAT", guardado);
    auto v = abre<ParNFactura>();
    EXPECT_EQ(boxText(*v, 0), "015,006");
    EXPECT_EQ(inicio(*v, 0), "");

    v->control("Text2", 1).SetFocus();
    v->control("Text2", 1).setProp("Text", "10,50");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList{"Error de Coordenadas"});
    EXPECT_EQ(v->ActiveControl(), &v->control("Text2", 1));
    EXPECT_EQ(leeDatos("Fac00001.DAT"), guardado);

    // Rows 4 mm apart from line 996: the second described row would pass the sheet's last line, 999.
    v->control("Text2", 1).setProp("Text", "110,996");
    testkit::typeInto(*v, 18, "1");
    testkit::typeInto(*v, 20, "1");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(mensajes.prompts().size(), 3);
    EXPECT_TRUE(mensajes.prompts()[1].startsWith("5  ")) << mensajes.prompts()[1].toStdString();
    EXPECT_EQ(mensajes.prompts()[2], "Error Grabación");
    EXPECT_EQ(leeDatos("Fac00001.DAT"), guardado) << "the file stays whole as it was";
    EXPECT_EQ(cajas(*v, 21).mid(17), (QStringList{"001", "SAL.BASE", "001", "SAL.BASE"}));

    v->control("Text2", 1).setProp("Text", "110,050");
    testkit::press(*v, "Cancela");
    EXPECT_EQ(boxText(*v, 0), "");
    EXPECT_EQ(inicio(*v, 1), "110,050") << "the clear keeps the column starts";
}

TEST_F(ParNFacturaTest, MissingLayoutsAndTheTestPrintsSettings) {
    auto grabadora = std::make_shared<printer::RecordingPrinter>();
    const printer::PrintersOverride impresoras({grabadora});
    auto v = abre<ParNFactura>();
    testkit::setBox(*v, 0, "030,030");
    testkit::press(*v, "Defecto");
    testkit::pickFromLookup([&] { testkit::press(*v, "cmdTraspasar"); }, "00002");
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existe un fichero de parametrización para la empresa00002"})
        << "no word of the missing default";
    EXPECT_EQ(boxText(*v, 0), "030,030");

    testkit::setBox(*v, 126, "5");
    testkit::press(*v, "Prueba");
    EXPECT_EQ(mensajes.prompts().size(), 2);
    EXPECT_EQ(mensajes.prompts().last(), "Introducir coordenadas para la Prueba de Impresión");
    testkit::setBox(*v, 127, "0");
    testkit::press(*v, "Prueba");
    EXPECT_EQ(mensajes.prompts().size(), 2) << "the paper length may be empty";
    ASSERT_EQ(grabadora->documents().size(), 1);
    const printer::RecordedText& linea = grabadora->documents()[0].pages[0].texts.at(0);
    EXPECT_NEAR(linea.xMm(), 10, 0.01);
    EXPECT_NEAR(linea.yMm(), 15, 0.01);
}

} // namespace
} // namespace basteo::prueba
