/*
 * Checks the page set-up and the complete print of one page, from stored settings to recorded
 * texts. The first test needs no settings; the fixture writes a general data record into a
 * temporary program folder, lets ImpTab read it, and offers two recording printers so that a test
 * can tell which one was chosen. Positions are worked out as for continuous paper, with y reduced
 * by 12.7.
 */
#include "pagina_prueba.h"

#include "formprint/paginas/pagina_oficial.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/temp_program_folder.h"

#include "platform/printer/printer_list.h"

namespace pagina_prueba {
namespace {

namespace generales = records::datos_generales;

TEST(PaginaOficial, PageLengthsByPaperAndModel) {
    const struct {
        const char* pagina;
        bool continuo;
        double largo;
        int twips;
    } casos[] = {
        {"M110Pa01", false, 297, 16843},  {"M110Pa01", true, 304.8, 17285}, {"M370Pa01", false, 394, 22344},
        {"M371Pa02", true, 431.8, 24487}, {"M37Pa01", true, 304.8, 17285},
    };
    for (const auto& c : casos) {
        const double largo = tipral::largoPagina(QString::fromLatin1(c.pagina), c.continuo);
        EXPECT_DOUBLE_EQ(largo, c.largo) << c.pagina;
        const auto dispositivo = std::make_shared<printer::RecordingPrinter>();
        printer::Printer prn(dispositivo);
        tipral::preparaPagina(prn, nullptr, largo);
        EXPECT_EQ(prn.Height(), c.twips) << c.pagina << ": 56.71 twips a millimetre";
        EXPECT_EQ(prn.Width(), 11512);
        EXPECT_EQ(prn.PrintQuality(), printer::QualityDraft);
        EXPECT_EQ(prn.Orientation(), printer::Portrait);
        EXPECT_EQ(prn.ScaleMode(), printer::ScaleMillimetres);
    }
}

// ImpTab of IPagNom and IprimePag: the stored printer and font, continuous paper, size 9.
class ImpTab : public ::testing::Test {
protected:
    // The stored printer is B while prn starts on A, so a page found on B proves that the setting
    // was applied.
    ImpTab() { ponGenerales("Impresora B", "Courier New", "N"); }

    void ponGenerales(const QString& impresora, const QString& fuenteGuardada, const QString& numEmpresa) {
        // Each call starts from a new record, so values given in an earlier call are not carried
        // into it and all three have to be passed.
        files::Record registro(generales::Fichero.longitud);
        generales::NombreImpresora.graba(registro, impresora);
        generales::NombreFuente.graba(registro, fuenteGuardada);
        generales::ImprimirNumEmpresa.graba(registro, numEmpresa);
        records::grabaRegistro(carpeta.dataFolder(), generales::Fichero, registro);
    }

    const printer::RecordedPage& unaPagina(const PaginaPrueba& pagina) {
        for (const auto& d : {a, b}) d->clear();
        tipral::ImpTab(estado, prn, fuente, pagina);
        // ImpTab ends the page but not the document, so the counter stands at 2 and the EndDoc
        // below is needed to complete the recording.
        EXPECT_EQ(prn.Page(), 2) << "the page is ended";
        prn.EndDoc();
        const auto& hecha = a->documents().isEmpty() ? b : a;
        EXPECT_EQ(hecha->documents().size(), 1);
        // The reference points into the recorder's own documents. The next call clears both
        // recorders, so use the result before calling again.
        return hecha->documents().first().pages.first();
    }

    testkit::TempProgramFolder carpeta;
    // Both recorders have to be declared before impresoras and prn, whose initialisers use them.
    std::shared_ptr<printer::RecordingPrinter> a = std::make_shared<printer::RecordingPrinter>("Impresora A");
    std::shared_ptr<printer::RecordingPrinter> b = std::make_shared<printer::RecordingPrinter>("Impresora B");
    printer::PrintersOverride impresoras{{a, b}, 0};
    printer::Printer prn{a};
    general::EstadoGeneral estado;
    printer::Font fuente;
};

TEST_F(ImpTab, PrintsOnTheStoredPrinterAsContinuousPaper) {
    PaginaPrueba pagina("M110Pa01");
    pagina.caja("1,N1[058,025] D1[000,004]", "a").caja("1,N1[040,034] ", "b").caja("1,N1[150,050] R", "2001");
    // This is member 4 of page 1 and the stored flag is N, so 00042 has to be missing from the
    // texts expected below.
    pagina.caja("1,N1[010,050] ", "00042");
    const printer::RecordedPage& hecha = unaPagina(pagina);
    EXPECT_TRUE(a->documents().isEmpty()) << "the stored printer, its trailing blanks aside";
    EXPECT_EQ(hecha.setup.paperHeight, 17285);
    EXPECT_EQ(hecha.setup.paperWidth, 11512);
    EXPECT_EQ(hecha.setup.printQuality, printer::QualityDraft);
    EXPECT_EQ(hecha.setup.orientation, printer::Portrait);
    esperaImpresos(impresos(*b), {{"a", 58, 16.3}, {"b", 40, 25.3}, {"0   1", 150, 41.3}},
                   "continuous paper: the D group shifts the boxes after it");
    for (const printer::RecordedText& t : hecha.texts) {
        EXPECT_EQ(t.font.name, u"Courier New");
        EXPECT_EQ(t.font.size, 9);
        EXPECT_FALSE(t.font.bold);
    }
    EXPECT_EQ(fuente.name, u"Courier New") << "the library's font object is the one set up";
}

TEST_F(ImpTab, SettingsAreReadAtEveryCall) {
    PaginaPrueba pagina("M110Pa01");
    pagina.caja("1,N1[010,010] ", "uno").cajas(2).caja("1,N1[010,050] ", "00042");
    EXPECT_EQ(unaPagina(pagina).textList(), QStringList{"uno"}) << "company number flag N";
    // The first call left prn on Impresora B and fuente at Courier New. The second page must again
    // come out on B, but in the font set on prn here, so the earlier Courier New must not return.
    ponGenerales("Ninguna", "", "S");
    prn.setFontName(QStringLiteral("Times New Roman"));
    const printer::RecordedPage& hecha = unaPagina(pagina);
    EXPECT_TRUE(a->documents().isEmpty()) << "an unknown printer keeps the printer in use";
    EXPECT_EQ(hecha.textList(), (QStringList{"uno", "00042"}));
    EXPECT_EQ(hecha.texts.first().font.name, u"Times New Roman") << "no stored font: the printer's own";
}

TEST_F(ImpTab, LaterPagesAddTheirCaptionsWithoutTheBoxesShift) {
    PaginaPrueba pagina("M110Pa02");
    // The caption's C group ends the 4 mm displacement that box a began, so it prints at 285 -
    // 12.7 = 272.3 and not at 276.3.
    pagina.caja("1,N1[058,025] D1[000,004]", "a").cabecera("3,N1[040,285] C1[040,285]", "cab");
    unaPagina(pagina);
    esperaImpresos(impresos(*b), {{"a", 58, 16.3}, {"cab", 40, 272.3}}, "caption of page 2");
}

} // namespace
} // namespace pagina_prueba
