/*
 * Checks that both registered classes print the same page through one shared module state. The
 * test stores a printer name, substitutes recording printers, prints through objects created by
 * class identifier, then ends the document itself to inspect the recorded pages.
 */
#include "formprint/tipral/cls_tipral.h"
#include "formprint/tipral/modulo_tipral.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/registry.h"

#include "platform/com/create_object.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"

#include <gtest/gtest.h>

namespace {

namespace generales = records::datos_generales;

// The page windows' boxes and captions: a box shifting the page on continuous paper, one after it, a year,
// and a caption of the later pages.
std::unique_ptr<forms::Ventana> pagina(const QString& nombre) {
    auto v = std::make_unique<forms::Ventana>(nombre);
    using forms::Tipo;
    v->build(std::vector<forms::ControlSpec>{
        {Tipo::TextBox, "Text1", 1, 0, 0, 900, 288, "a", "1,N1[058,025] D1[000,004]"},
        {Tipo::TextBox, "Text1", 2, 0, 300, 900, 288, "b", "1,N1[040,034] "},
        {Tipo::TextBox, "Text1", 3, 0, 600, 900, 288, "2001", "1,N1[150,050] R"},
        {Tipo::Label, "Cabe", 0, 0, 900, 900, 240, "cabecera", "3,N1[040,285] C1[040,285]"},
    });
    return v;
}

// IPagNom and IprimePag print alike on the stored printer, whatever NumTabla says, and leave the document
// open.
TEST(Tipral, BothClassesPrintThePageAlike) {
    // The registry folder and the printers must be in place before the first ImpTab, because that
    // call builds the module state, which lasts for the rest of the process.
    testkit::TempRegistry carpeta({"Tipral"});
    files::Record registro(generales::Fichero.longitud);
    generales::NombreImpresora.graba(registro, QStringLiteral("Impresora de pruebas"));
    records::grabaRegistro(carpeta.dataFolder(), generales::Fichero, registro);
    // A second printer, listed first, shows whether the stored name is what selects the output: it
    // must stay empty.
    const auto otra = std::make_shared<printer::RecordingPrinter>(QStringLiteral("Otra"));
    const auto grabadora = std::make_shared<printer::RecordingPrinter>();
    printer::PrintersOverride impresoras({otra, grabadora}, 0);

    for (const char* clase : {tipral::kIPagNomClassId, tipral::kIprimePagClassId}) {
        for (const std::int16_t tabla : {std::int16_t(0), std::int16_t(4)}) {
            const auto impresora = com::CreateObject<tipral::ImpresionTabla>(QString::fromLatin1(clase));
            // ImpTab takes a non-const reference, so the loop's constant is copied into a
            // variable.
            std::int16_t numTabla = tabla;
            // The temporary window lives until the end of this statement, so it outlasts the call
            // that prints it.
            impresora->ImpTab(*pagina(QStringLiteral("M110Pa02")), numTabla);
        }
    }
    EXPECT_TRUE(grabadora->documents().isEmpty()) << "the document stays open";
    // What the program's end does with the library's printer.
    tipral::moduloTipral().impresora().EndDoc();
    ASSERT_EQ(grabadora->documents().size(), 1);
    const QList<printer::RecordedPage>& hojas = grabadora->documents().first().pages;
    // Two classes times two table numbers make four calls, each adding one page to the same
    // document.
    ASSERT_EQ(hojas.size(), 4);
    for (const printer::RecordedPage& hoja : hojas) {
        EXPECT_EQ(hoja.textList(), (QStringList{"a", "b", "0   1", "cabecera"}));
        // Each text must sit where it does on the first page, so a shift applied during one call
        // must not build up over the next ones.
        for (qsizetype i = 0; i < hoja.texts.size(); ++i)
            EXPECT_EQ(hoja.texts[i].topLeft, hojas.first().texts[i].topLeft)
                << hoja.texts[i].text.toStdString();
        EXPECT_EQ(hoja.setup.paperHeight, 17285);
    }
    EXPECT_TRUE(otra->documents().isEmpty());
}

} // namespace
