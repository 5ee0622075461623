/*
 * Prints three boxes of the demonstration window at the positions written in their tags and checks
 * where each text landed, in which font and on what paper width. The test does the placing itself,
 * with the printer in millimetres, and a recording printer keeps the result as pages of positioned
 * texts.
 */
#include "ventana_demo.h"

#include "platform/forms/scripted_messages.h"
#include "platform/printer/printer.h"
#include "platform/printer/recording_printer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Prints a window's boxes at the positions their tags carry ("1,N1[xxx,yyy]", millimetres), a right-aligned
// box ending at x, as the form printers do; the recording printer shows where each text landed.
TEST(ImpresionEtiquetas, ABoxLandsAtItsTagPositionInThePrinterFont) {
    forms::ScriptedMessages mensajes;
    VentanaDemo ventana;
    const struct {
        int indice;
        const char* texto;
        const char* tag;
    } campos[] = {
        {1, "12", "1,N1[040,050] C1[040,060]"},
        {2, "ENTIDAD DE PRUEBA", "1,N1[025,057] C1[025,067]"},
        {3, "05/03/01", "1,N1[150,057] C1[150,067]"},
    };
    for (const auto& c : campos) {
        forms::Control& caja = ventana.control("Text1", c.indice);
        caja.setProp("Text", QString(c.texto));
        caja.SetTag(c.tag);
    }

    auto grabadora = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn(grabadora);
    prn.setPrintQuality(printer::QualityDraft);
    // 297 mm converted to twips, about 56.7 to the millimetre, which gives 16843.
    prn.setHeight(qRound(297 * 56.71));
    prn.setWidth(11512);
    prn.setScaleMode(printer::ScaleMillimetres);
    prn.setFontName("Courier New");
    prn.setFontSize(9);
    for (const int i : ventana.indexes("Text1")) {
        const forms::Control& caja = ventana.control("Text1", i);
        // A tag this short holds no position; its missing digits would convert to 0 and put the
        // text at the origin.
        if (caja.Tag().trimmed().size() <= 3) continue;
        const QString texto = caja.prop("Text").toString();
        const float ancho = std::floor(prn.TextWidth(texto));
        // The digits sit in fixed columns: in "1,N1[040,050]" x is the three characters from 5 and
        // y the three from 9. Alignment is 0 for left and 1 for right, so a right-aligned text
        // starts one text width before x and a left-aligned one at x itself.
        prn.setCurrentX(caja.Tag().mid(5, 3).toFloat() - caja.prop("Alignment").toInt() * ancho);
        prn.setCurrentY(caja.Tag().mid(9, 3).toFloat());
        prn.Print({texto});
    }
    prn.EndDoc();

    ASSERT_EQ(grabadora->documents().size(), 1);
    const printer::RecordedPage& pagina = grabadora->documents()[0].pages.at(0);
    EXPECT_EQ(pagina.setup.paperWidth, 11512);
    ASSERT_EQ(pagina.textList(), QStringList({"12", "ENTIDAD DE PRUEBA", "05/03/01"}));
    // The width is rounded down to whole millimetres here just as it was when printing; otherwise
    // the two would differ by the fraction dropped.
    EXPECT_NEAR(pagina.texts[0].xMm(), 40 - std::floor(prn.TextWidth("12")), 1e-4)
        << "right-aligned: ends at x";
    EXPECT_NEAR(pagina.texts[0].yMm(), 50, 1e-4);
    EXPECT_NEAR(pagina.texts[1].xMm(), 25, 1e-4);
    EXPECT_NEAR(pagina.texts[2].xMm(), 150, 1e-4);
    EXPECT_NEAR(pagina.texts[2].yMm(), 57, 1e-4);
    for (const printer::RecordedText& texto : pagina.texts) {
        EXPECT_EQ(texto.font.name, "Courier New");
        EXPECT_FLOAT_EQ(texto.font.size, 9);
    }
}

} // namespace
