/*
 * Prints payslips on blank paper through a recording printer and checks the pages it kept: texts,
 * places in millimetres, font, lines and page setup. The fixture stores the shipped layout before
 * each of its tests, since Blanco prints nothing without one. A test adjusts hoja or ajustes,
 * prints, closes the document with EndDoc and only then reads paginas. Where a test prints several
 * cases it clears the recorder in between, so that page 0 belongs to the current case.
 */
#include "impresion_prueba.h"

#include "payroll/impresion/nominas_guardadas.h"
#include "store/schema/campos.h"
#include "testkit/schema_tables.h"

#include <gtest/gtest.h>

namespace impresion_prueba {
namespace {

namespace N = campos::Nomina;

// The company has the shipped official layout, which places its lines.
class Blanco : public Impresion {
protected:
    Blanco() { ponDefecto(rendak::DefectoOficial, rendak::ParametrosOficial); }
    // One payslip printed as the print command's whole document.
    void imprime(const rendak::ModeloNomina& modelo) {
        // Blanco prints a page and leaves the document open; calls made before EndDoc end up as
        // pages of the same document, which the test with two copies depends on.
        impresora.Blanco(modelo);
        prn.EndDoc();
    }
};

TEST_F(Blanco, EachBoxAndCaptionLandsAtItsTagLiftedToTheSheetAndTheFormIsDrawn) {
    // These margins shift the whole page, so 10 mm across and 5 mm down come back in every
    // expected place below.
    ajustes.oficial.horizontal = "10";
    ajustes.oficial.vertical = "5,5"; // a comma ends the number: 5 mm
    imprime(hoja);
    ASSERT_EQ(grabadora->documents().size(), 1);
    ASSERT_EQ(paginas().size(), 1);
    const printer::RecordedPage pagina = paginas().at(0);
    EXPECT_EQ(pagina.setup.paperHeight, 16474);
    EXPECT_EQ(pagina.setup.paperWidth, 11909);
    EXPECT_EQ(pagina.setup.printQuality, printer::QualityDraft);
    EXPECT_EQ(pagina.setup.orientation, printer::Portrait);

    // Box or caption text, its tag's x and y, alignment.
    const struct {
        const char* texto;
        double x;
        double y;
        int alineacion;
    } casos[] = {
        {"TALLERES PEÑA SL", 15, 19, 0}, {"12", 190, 23, 1},     {"SAL.BASE", 19, 65, 0},
        {"1000,00", 94, 65, 1},          {"60,00", 196, 65, 1},  {"C.SINDIC", 108, 197, 0},
        {"943,80", 187, 230, 1},         {"2004", 195, 251, 1},  {"EMPRESA", 15, 15, 0},
        {"Total dias", 172, 43, 0},      {"30,00", 187, 188, 1}, {"1341,67", 67, 183, 1},
    };
    for (const auto& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        const printer::RecordedText& impreso = texto(pagina, t);
        // The expected place depends on the text as well as on the tag, because a right-aligned
        // text starts further left the wider it is.
        EXPECT_NEAR(impreso.xMm(), xAlineada(c.x, t, c.alineacion) + 10, 0.01) << c.texto;
        // Boxes and captions sit 12.7 mm higher than their tags say: the company name, tagged at
        // 19, is expected at 19 - 12.7 + 5 = 11.3 mm.
        EXPECT_NEAR(impreso.yMm(), c.y - 12.7 + 5, 0.01) << c.texto;
        EXPECT_EQ(impreso.font.size, 9);
        EXPECT_FALSE(impreso.font.bold);
    }
    // The fixed texts and the lines are not lifted.
    EXPECT_NEAR(texto(pagina, "RECIBI").yMm(), 228 + 5, 0.01);
    // This has to be an ASSERT: the index 18 used below is valid only if the page has all 19
    // lines.
    ASSERT_EQ(pagina.lines.size(), 19);
    // Line ends are recorded in twips, texts are read in millimetres, hence the division.
    EXPECT_NEAR(pagina.lines[0].from.x() / printer::TwipsPerMillimetre, 14 + 10, 0.01);
    EXPECT_NEAR(pagina.lines[18].to.y() / printer::TwipsPerMillimetre, 276 + 5, 0.01);

    // Field 141 is never printed (179 takes its tag), nor are boxes without a tag, nor the euro caption of a
    // company in euros.
    const QStringList textos = pagina.textList();
    // The list is searched for whole texts, so a longer figure that ends in 3,00 would not count
    // as a match.
    EXPECT_FALSE(textos.contains("3,00"));
    EXPECT_FALSE(textos.contains("00007"));
    EXPECT_FALSE(textos.contains("LIQUIDO TOTAL A PERCIBIR (EUROS):"));
}

// The common base is the sum of fields 119 and 120, and the currency decides its decimals. In
// euros 1034,5 + 200 prints as 1234,50; in pesetas 100000 + 16667 prints as 116667; with no
// currency 1000,4 + 0,5 = 1000,9 is rounded to 1001.
TEST_F(Blanco, BaseFiguresFollowTheCompanysCurrency) {
    const struct {
        const char* moneda;
        const char* remuneracion;
        const char* prorrata;
        const char* comunes;
        const char* horas;
    } casos[] = {
        {"E", "1034,5", "200", "1234,50", "0,00"},
        {"P", "100000", "16667", "116667", "0"},
        {"", "1000,4", "0,5", "1001", "0"}, // no payroll data: the peseta format
    };
    for (const auto& c : casos) {
        // Without this, page 0 would still be the page of the first case.
        grabadora->clear();
        ajustes.moneda = c.moneda;
        hoja.PonTexto(N::campo119, c.remuneracion);
        hoja.PonTexto(N::campo120, c.prorrata);
        // Fields 130 and 133 make up the overtime base. Empty texts count as zero there, and the
        // sum is still printed, as 0,00 in euros and as 0 otherwise.
        hoja.PonTexto(N::campo130, "");
        hoja.PonTexto(N::campo133, "");
        imprime(hoja);
        const printer::RecordedPage pagina = paginas().at(0);
        EXPECT_NEAR(texto(pagina, c.comunes).xMm(), 74, 0.01) << c.moneda;
        EXPECT_NEAR(texto(pagina, c.comunes).yMm(), 272, 0.01) << c.moneda;
        EXPECT_NEAR(texto(pagina, c.horas).yMm(), 258, 0.01) << c.moneda;
    }
}

TEST_F(Blanco, ProfessionalBaseFallsBackOnTrainingAndPrintsAsAPlainNumber) {
    // A zero in field 124 is what makes the sheet use field 127 for the professional base.
    hoja.PonTexto(N::campo124, "0");
    hoja.PonTexto(N::campo127, "1234,5");
    imprime(hoja);
    const printer::RecordedPage pagina = paginas().at(0);
    // A plain number has a leading blank and only the decimals it needs: " 1234,5", not "1234,50".
    // The lookup needs that blank to match.
    EXPECT_NEAR(texto(pagina, " 1234,5").yMm(), 253, 0.01);
    EXPECT_NEAR(texto(pagina, " 1210,01").yMm(), 263, 0.01) << "the income-tax base";
}

// The euro figure is the peseta amount divided by the rate of 166,386: 157033 gives 943,787 and
// prints as 943,79, while 199663200 gives exactly 1200000 and prints without decimals.
TEST_F(Blanco, PesetasPrintTheEuroNetPayAndItsCaption) {
    const struct {
        const char* pesetas;
        const char* euros;
    } casos[] = {
        {"157033", "943,79"},     // to the cent
        {"199663200", "1200000"}, // wider than a box, still whole
    };
    for (const auto& c : casos) {
        grabadora->clear();
        // Currency and rate are given to a payslip when it is built, so the shared hoja cannot be
        // switched to pesetas and each case builds its own.
        rendak::HojaNomina pesetas{"P", "166,386"};
        rellena(pesetas);
        // Set after rellena, so that the figure of the case replaces the one from the common
        // filling.
        pesetas.PonTexto(N::campo155, c.pesetas);
        // The printer takes its currency from ajustes and not only from the payslip, so both have
        // to say pesetas.
        ajustes.moneda = "P";
        imprime(pesetas);
        const printer::RecordedPage pagina = paginas().at(0);
        EXPECT_NEAR(texto(pagina, "LIQUIDO TOTAL A PERCIBIR (EUROS):").yMm(), 221.3, 0.01);
        EXPECT_NEAR(texto(pagina, c.euros).yMm(), 221.3, 0.01) << c.pesetas;
    }
}

TEST_F(Blanco, NormalConceptTextsComeFromTheCatalogue) {
    hoja.PonTexto(N::campo25, "");
    // With reducido off, the text stored in the payslip gives way to the catalogue's: "SAL.BASE"
    // is printed as "SALARIO BASE".
    ajustes.reducido = false;
    imprime(hoja);
    const QStringList textos = paginas().at(0).textList();
    EXPECT_TRUE(textos.contains("SALARIO BASE"));
    EXPECT_TRUE(textos.contains("PLUS TRANSPORTE"));
    EXPECT_TRUE(textos.contains("CUOTA SINDICAL"));
    EXPECT_FALSE(textos.contains("SAL.BASE"));
    EXPECT_FALSE(textos.contains("PL.CONV.")) << "a line without its number prints no text";
    EXPECT_FALSE(textos.contains("PLUS CONVENIO"));
}

// The sums are 950000,00 + 150000,00 = 1100000,00 for the common base and 999999,99 + 100,01 =
// 1000100,00 for overtime. Neither may be cut short or stop the rest of the page. The row goes
// through a real table and CargarNomina, so loading is covered as well.
TEST_F(Blanco, AFigureWiderThanItsBoxPrintsWholeOnEveryCopy) {
    // Each box holds its nine characters; the sums the sheet works out from them take ten.
    const auto base =
        testkit::buildTables(carpeta.dataFolder(), "N0000102.MDB", schema::DatabaseKind::CompanyYear,
                             {{"Nomina",
                               {testkit::rowWith(N::campo180 + 1, {{N::campo0, "03"},
                                                                   {N::campo1, "N"},
                                                                   {N::campo2, "00007"},
                                                                   {N::campo3, "001"},
                                                                   {N::campo119, "950000,00"},
                                                                   {N::campo120, "150000,00"},
                                                                   {N::campo130, "999999,99"},
                                                                   {N::campo133, "100,01"},
                                                                   {N::campo155, "943,80"}})}}});
    const auto nominas = base->OpenRecordset("Nomina", dao::dbOpenTable);
    // The table has one row, so asking for 2 copies must give two calls to Blanco from a single
    // filling of hoja.
    rendak::CargarNomina(
        *nominas, hoja, 2, [&](const rendak::ModeloNomina& m) { impresora.Blanco(m); },
        [&](const QString& a) { avisos << a; });
    // The document is closed once, after all the copies; closing it inside the callback would make
    // one document per copy.
    prn.EndDoc();
    ASSERT_EQ(grabadora->documents().size(), 1) << "the copies are pages of one document";
    ASSERT_EQ(paginas().size(), 2);
    for (const printer::RecordedPage& pagina : paginas()) {
        EXPECT_NEAR(texto(pagina, "1100000,00").xMm(), 74, 0.01) << "the common-contingencies base";
        EXPECT_NEAR(texto(pagina, "1000100,00").yMm(), 258, 0.01) << "the overtime base";
        EXPECT_NEAR(texto(pagina, "943,80").yMm(), 230 - 12.7, 0.01) << "the rest of the page";
        EXPECT_EQ(pagina.lines.size(), 19);
    }
    EXPECT_TRUE(avisos.isEmpty());
}

// Without the company's layout no line could be placed: nothing is printed, the totals without the lines
// that make them up least of all, and the print command is told once where the layout is made.
TEST_F(Impresion, BlankPaperWithoutALayoutPrintsNothingAndIsToldOnce) {
    // Asignar_Matriz and Blanco both need the layout, so six calls here find none, yet avisos must
    // hold a single message. The test uses Impresion directly because the Blanco fixture would
    // store a layout.
    for (int copia = 0; copia < 3; ++copia) {
        impresora.Asignar_Matriz({}, hoja);
        impresora.Blanco(hoja);
    }
    prn.EndDoc();
    EXPECT_TRUE(grabadora->documents().isEmpty());
    EXPECT_EQ(avisos, QStringList{"No existe ninguna nomina parametrizada para esta empresa.\nSe parametriza en "
                                  "Utilidades, Parametrización de Nómina (el botón \"Obtener por Defecto\" trae "
                                  "una de serie)."});
}

TEST_F(Blanco, VersionMarker310KeepsThePrintersPaper) {
    ajustes.marcaVersion = "3.10";
    imprime(hoja);
    // The height is compared with that of a default PageSetup, so with this marker the sheet must
    // not set the 16474 that the first test expects.
    EXPECT_EQ(paginas().at(0).setup.paperHeight, printer::PageSetup().paperHeight);
}

} // namespace
} // namespace impresion_prueba
