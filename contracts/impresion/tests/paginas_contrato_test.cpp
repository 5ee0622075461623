#include "modelo_prueba.h"

#include "testkit/raised_error.h"

#include "platform/runtime/text.h"

#include <cmath>

namespace modelo_prueba {
namespace {

constexpr double Ajuste = mudral::AjusteVerticalContratos;

QStringList L(int desde, int hasta) {
    return nombres("Label1", desde, hasta);
}
QStringList T(int desde, int hasta) {
    return nombres("Text1", desde, hasta);
}
const QStringList Firmas = nombres("Label2", 1, 5);
QStringList M(const char* marco) {
    return {QStringLiteral("[%1]").arg(QLatin1String(marco))};
}

// The place a text was printed at, as a tag gives it (the vertical adjustment added back).
QPointF dondeSeImprimio(const printer::RecordedPage& pagina, const QString& texto) {
    for (const printer::RecordedText& t : pagina.texts)
        if (t.text == texto) return {t.xMm(), t.yMm() + Ajuste};
    ADD_FAILURE() << "not printed: " << texto.toStdString();
    return {};
}

// The first (columna 6) or second (columna 18) pair of a tag.
QPointF par(const QString& tag, int columna) {
    return {rt::Mid(tag, columna, 3).toDouble(), rt::Mid(tag, columna + 4, 3).toDouble()};
}

void esperaEn(const printer::RecordedPage& pagina, const QString& texto, QPointF donde) {
    const QPointF impreso = dondeSeImprimio(pagina, texto);
    EXPECT_NEAR(impreso.x(), donde.x(), 0.001) << texto.toStdString();
    EXPECT_NEAR(impreso.y(), donde.y(), 0.001) << texto.toStdString();
}

// Page 1, its back, the basic copy and its back, one copy, with the contract's first sheet and the basic
// copy's printed by the bounds of each model. The table is continuous paper: loose sheets print the same
// pages without the signature captions, each a job of its own after the question to turn the paper.
TEST_F(ImpresionContratos, EachModelPrintsItsSheetsAndBacksOnBothPapers) {
    const struct {
        const char* modelo;
        QList<QList<QStringList>> continuo;
    } casos[] = {
        {"MCON01",
         {{L(1, 70) + T(1, 45) + Firmas + M("Recuadros"), L(71, 82) + T(46, 59)},
          {L(1, 69) + Firmas + T(1, 22) + T(29, 43) + M("Recuadros"), L(71, 82) + T(46, 59)}}},
        {"MCON02",
         {{L(1, 82) + T(1, 47) + Firmas + M("Recuadros"), L(83, 107) + T(48, 63)},
          {L(1, 82) + T(1, 22) + T(29, 47) + Firmas + M("Recuadros"), L(83, 107) + T(48, 63)}}},
        {"MCON21a",
         {{L(1, 106) + T(1, 76) + Firmas + M("Recuadros21a"), L(107, 153) + T(77, 100)},
          {L(1, 106) + T(1, 25) + T(32, 76) + Firmas + M("Recuadros21a"), L(107, 153) + T(77, 100)}}},
        {"MCON95",
         {{L(1, 110) + T(1, 75) + Firmas + M("Recuadros95"), L(111, 152) + T(76, 104)},
          {L(1, 110) + T(1, 25) + T(32, 75) + Firmas + M("Recuadros95"), L(111, 152) + T(76, 104)}}},
        {"MCONANEXO", {{L(1, 60) + T(1, 18)}}},
        {"MCON05",
         {{L(1, 101) + Firmas + T(1, 70) + M("Recuadros"), L(102, 110) + T(71, 80)},
          {L(1, 101) + Firmas + T(1, 22) + T(29, 70) + M("Recuadros"), L(102, 110) + T(71, 80)}}},
        {"MCON09",
         {{L(1, 92) + M("Recuadros") + Firmas + T(1, 62), L(93, 100) + T(64, 70)},
          {L(1, 92) + M("Recuadros") + Firmas + T(1, 22) + T(29, 62), L(93, 100) + T(64, 70)}}},
        {"MCON11",
         {{L(1, 92) + T(1, 64) + Firmas + M("Recuadros"), L(93, 123) + T(65, 82)},
          {L(1, 92) + T(1, 22) + T(29, 64) + M("Recuadros"), L(93, 123) + T(65, 82)}}},
    };
    for (const auto& c : casos) {
        const ModeloPrueba modelo = modeloDePrueba(c.modelo);
        for (const bool continuo : {true, false}) {
            const std::string nombre = std::string(c.modelo) + (continuo ? ", continuous" : ", loose");
            dispositivo->clear();
            avisos.clear();
            estado.papelContinuo = continuo;
            imprimeCopiaYBasica(modelo);
            QList<QList<QStringList>> esperados;
            for (const QList<QStringList>& trabajo : c.continuo) {
                if (continuo) {
                    esperados.append(trabajo);
                    continue;
                }
                for (QStringList pagina : trabajo) {
                    pagina.removeIf([](const QString& texto) { return texto.startsWith("Label2"); });
                    esperados.append({pagina});
                }
            }
            EXPECT_EQ(trabajos(), esperados) << nombre;
            const int dorsos = continuo || c.continuo.at(0).size() == 1 ? 0 : 2;
            EXPECT_EQ(avisos, QStringList(dorsos, "Antes de Aceptar debe dar la vuelta al papel")) << nombre;
            EXPECT_TRUE(errores.isEmpty()) << nombre;
        }
    }
}

TEST_F(ImpresionContratos, PageSizeAndSetUpFollowThePaperAndTheVersionMarker) {
    const struct {
        bool continuo;
        const char* marca;
        double alto;
        int anchoMm;
        int altoTwips;
        int anchoTwips;
    } casos[] = {
        {true, "3.11", 300.4, 210, 17036, 11909},
        {false, "    ", 300.4, 210, 16838, 11906}, // loose sheets: the printer's own sheet, A4
        {true, "3.10", 300.4, 210, 16838, 11906},  // the printer's own paper, A4
    };
    for (const auto& c : casos) {
        prn.setDevice(std::make_shared<printer::RecordingPrinter>("Otra"));
        estado.papelContinuo = c.continuo;
        estado.marcaVersion = c.marca;
        // A window no page printer knows: the set-up alone.
        EXPECT_TRUE(impresora.ImprimePagina(ModeloPrueba(QStringLiteral("MTA2")))) << c.marca;
        EXPECT_EQ(prn.device(), dispositivo);
        EXPECT_EQ(prn.PrintQuality(), printer::QualityDraft);
        EXPECT_EQ(prn.Orientation(), printer::Portrait);
        EXPECT_EQ(prn.ScaleMode(), printer::ScaleMillimetres);
        EXPECT_EQ(prn.Height(), c.altoTwips) << c.marca;
        EXPECT_EQ(prn.Width(), c.anchoTwips) << c.marca;
        EXPECT_EQ(estado.altoPagina, c.alto);
        EXPECT_EQ(estado.anchoPagina, c.anchoMm);
        EXPECT_EQ(estado.ajusteVertical, 12.700000002);
    }
    prn.EndDoc();
    EXPECT_TRUE(dispositivo->documents().isEmpty()); // no page for a window without one
}

// A "C" read on continuous paper leaves the tag column offset at 12 for every later control, pass, copy and
// print of the dialog, loose sheets included; a "D" ends with its pass.
TEST_F(ImpresionContratos, TheTagColumnOffsetOutlivesThePassAndTheXYOffsetsDoNot) {
    ModeloPrueba modelo = modeloDePrueba("MCON01");
    modelo.control(Matriz::Label1, 1).tag = "1,N1[020,020] C1[030,030]";
    const auto segundo = [&](Matriz matriz, int i) { return par(modelo.control(matriz, i).tag, 18); };
    const auto primero = [&](Matriz matriz, int i) { return par(modelo.control(matriz, i).tag, 6); };

    impresora.ImprimePagina(modelo);
    impresora.SaltoPagina(modelo);
    EXPECT_TRUE(dispositivo->documents().isEmpty()); // only the dialog ends the job
    prn.EndDoc();
    EXPECT_EQ(estado.desplazamientoTag, 12);
    esperaEn(pagina(0, 0), "Label1(1)", {30, 30});
    esperaEn(pagina(0, 0), "Label1(2)", segundo(Matriz::Label1, 2));
    esperaEn(pagina(0, 0), "Text1(45)", segundo(Matriz::Text1, 45));
    esperaEn(pagina(0, 0), "Label2(1)", segundo(Matriz::Label2, 1));
    esperaEn(pagina(0, 1), "Label1(71)", segundo(Matriz::Label1, 71));

    estado.papelContinuo = false;
    impresora.ImprimePagina(modelo);
    prn.EndDoc();
    esperaEn(pagina(1, 0), "Label1(1)", {30, 30});
    esperaEn(pagina(1, 0), "Text1(1)", segundo(Matriz::Text1, 1));

    // A "D" on the first value box goes back to the first pair and moves the boxes of its pass alone; the
    // signature captions read no flag.
    estado.papelContinuo = true;
    modelo.control(Matriz::Text1, 1).tag = "1,N1[022,024] D1[000,004]";
    modelo.control(Matriz::Label2, 1).tag = "1,N1[035,275] C1[099,099]";
    impresora.ImprimePagina(modelo);
    impresora.SaltoPagina(modelo);
    prn.EndDoc();
    EXPECT_EQ(estado.desplazamientoTag, 0);
    esperaEn(pagina(2, 0), "Label1(2)", segundo(Matriz::Label1, 2));
    esperaEn(pagina(2, 0), "Text1(1)", {22, 28});
    esperaEn(pagina(2, 0), "Text1(45)", primero(Matriz::Text1, 45) + QPointF(0, 4));
    esperaEn(pagina(2, 0), "Label2(1)", {35, 275});
    esperaEn(pagina(2, 1), "Text1(46)", primero(Matriz::Text1, 46));
    EXPECT_TRUE(errores.isEmpty());
}

// Every sheet stands the dialog's 12.7 mm above its tags, less as far as its highest text that shows needs to
// stand 5 mm below the top: a pair the flags choose counts as it prints, a blank box not at all; the frame
// comes down with its sheet, and the back is placed by its own texts.
TEST_F(ImpresionContratos, TheHighestTextOfASheetStandsItsMarginBelowTheTop) {
    const struct {
        const char* caso;
        Matriz matriz;
        int indice;
        const char* tag;
        const char* texto;
        bool continuo;
        int hoja;           // 0 the front, 1 the back
        const char* mira;   // a text of that sheet
        double en;          // where it prints, millimetres from the top
        double bajadaMarco; // how much lower the front's frame stands than it gives
    } casos[] = {
        {"a caption at 10", Matriz::Label1, 1, "1,N1[020,010]", "Label1(1)", true, 0, "Label1(1)", 5, 7.7},
        {"on loose sheets", Matriz::Label1, 1, "1,N1[020,010]", "Label1(1)", false, 0, "Label1(2)", 20 - 5,
         7.7},
        {"a second pair at 8", Matriz::Label1, 1, "1,N1[020,030] C1[020,008]", "Label1(1)", true, 0,
         "Label1(1)", 5, 9.7},
        {"no flag on loose sheets", Matriz::Label1, 1, "1,N1[020,030] C1[020,008]", "Label1(1)", false, 0,
         "Label1(1)", 30 - Ajuste, 0},
        {"a box at 12", Matriz::Text1, 1, "1,N1[020,012]", "Text1(1)", true, 0, "Text1(1)", 5, 5.7},
        {"a blank box at 2", Matriz::Text1, 1, "1,N1[020,002]", "  ", true, 0, "Label1(1)", 20 - Ajuste, 0},
        // Label1(72) has its tag at 156.
        {"the back's caption at 3", Matriz::Label1, 71, "2,N1[020,003]", "Label1(71)", true, 1, "Label1(72)",
         156 - (3 - 5), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ModeloPrueba modelo = modeloDePrueba("MCON01");
        modelo.control(c.matriz, c.indice).tag = c.tag;
        modelo.control(c.matriz, c.indice).texto = c.texto;
        dispositivo->clear();
        estado.desplazamientoTag = 0;
        estado.papelContinuo = c.continuo;
        impresora.ImprimePagina(modelo);
        impresora.SaltoPagina(modelo);
        prn.EndDoc();
        EXPECT_NEAR(dondeSeImprimio(pagina(0, c.hoja), c.mira).y() - Ajuste, c.en, 0.001);
        const printer::RecordedPage& delante = pagina(0, 0);
        EXPECT_NEAR(delante.lines.first().from.y() / printer::TwipsPerMillimetre,
                    mudral::dibujoMarco(mudral::Marco::Recuadros).segmentos[0].y1 + c.bajadaMarco, 0.001);
        for (int hoja : {0, 1})
            for (const printer::RecordedText& t : pagina(0, hoja).texts) {
                if (!t.text.trimmed().isEmpty()) {
                    EXPECT_GE(t.yMm(), mudral::MargenHoja - 0.001) << t.text.toStdString();
                }
            }
        EXPECT_TRUE(errores.isEmpty());
    }
}

TEST_F(ImpresionContratos, ValuesPrintAndAreMeasuredInTheLastPrintedCaptionsFont) {
    ModeloPrueba modelo = modeloDePrueba("MCON01");
    const printer::Font times{QStringLiteral("Times New Roman"), 12, true};
    modelo.control(Matriz::Label1, 69).fuente = times;
    modelo.control(Matriz::Label1, 70).texto = "   "; // skipped: its font is never taken
    modelo.control(Matriz::Label1, 70).fuente = printer::Font{QStringLiteral("Courier New"), 20};
    modelo.control(Matriz::Text1, 1).alineacion = 1;

    impresora.ImprimePagina(modelo);
    prn.EndDoc();
    for (const printer::RecordedText& texto : pagina(0, 0).texts) {
        const bool suFuente = texto.text.startsWith("Label1") && texto.text != "Label1(69)";
        const printer::Font esperada = suFuente ? printer::Font{QStringLiteral("Arial"), 9} : times;
        EXPECT_EQ(texto.font, esperada) << texto.text.toStdString();
    }
    const double derecha = dondeSeImprimio(pagina(0, 0), "Text1(1)").x() +
                           printer::textWidthTwips(times, "Text1(1)") / printer::TwipsPerMillimetre;
    const double x = par(modelo.control(Matriz::Text1, 1).tag, 6).x();
    EXPECT_GE(derecha, x - 0.001);
    EXPECT_LT(derecha, x + 1);
}

TEST_F(ImpresionContratos, Model95EndsPageOneAndItsBackInTheDialogsFontAtNinePoints) {
    ModeloPrueba modelo = modeloDePrueba("MCON95");
    for (int i = 1; i <= modelo.Count(Matriz::Label1); ++i)
        modelo.control(Matriz::Label1, i).fuente = printer::Font{QStringLiteral("Times New Roman"), 12, true};
    estado.indiceFuente = 2;
    const printer::Font esperada{prn.Fonts(2), 9, false};

    EXPECT_TRUE(impresora.ImprimePagina(modelo));
    EXPECT_EQ(prn.Font(), esperada);
    prn.setFont(printer::Font{});
    EXPECT_TRUE(impresora.SaltoPagina(modelo));
    EXPECT_EQ(prn.Font(), esperada);
    EXPECT_EQ(estado.fuenteCompartida, esperada);

    // No font chosen: the error box.
    estado.indiceFuente = -1;
    EXPECT_FALSE(impresora.ImprimePagina(modelo));
    ASSERT_EQ(errores.size(), 1);
    EXPECT_EQ(errores[0].number(), 381);
}

// An error ends the printer where it stands, in the error box naming the control: page 1 gets no signature
// captions, frame or page break, and the dialog goes on.
TEST_F(ImpresionContratos, AnErrorEndsThePrinterAtTheControlInTheErrorBox) {
    ModeloPrueba modelo = modeloDePrueba("MCON01");
    modelo.control(Matriz::Text1, 5).tag = "1,N1";
    EXPECT_FALSE(impresora.ImprimePagina(modelo));
    EXPECT_EQ(prn.Page(), 1);
    modelo.quita(Matriz::Label1, 75);
    EXPECT_FALSE(impresora.SaltoPagina(modelo));
    prn.EndDoc();

    ASSERT_EQ(errores.size(), 2);
    EXPECT_EQ(errores[0].number(), 13);
    EXPECT_EQ(errores[0].description(), "No coinciden los tipos: Text1(5)");
    EXPECT_EQ(errores[1].number(), 340);
    EXPECT_EQ(errores[1].description(), "El elemento de la matriz de controles no existe: Label1(75)");
    EXPECT_EQ(trabajos(), QList<QList<QStringList>>({{L(1, 70) + T(1, 4) + L(71, 74)}}));
}

TEST_F(ImpresionContratos, Model09TakesEveryValueWithATagOnPageOneAndTheBasicCopy) {
    const struct {
        const char* modelo;
        int error; // of a value box tagged "1"
    } casos[] = {{"MCON09", 13}, {"MCON01", 0}};
    for (const auto& c : casos) {
        ModeloPrueba modelo = modeloDePrueba(c.modelo);
        modelo.control(Matriz::Text1, 5).tag = "1";
        errores.clear();
        impresora.ImprimePagina(modelo);
        EXPECT_EQ(errores.isEmpty() ? 0 : errores[0].number(), c.error) << c.modelo;
        EXPECT_RAISES(impresora.basica(modelo), c.error) << c.modelo;
        prn.KillDoc();
    }
}

TEST_F(ImpresionContratos, TheBackAsksToTurnThePaperOnlyWhenItHasSomethingToPrint) {
    const struct {
        const char* modelo;
        bool continuo;
        bool pregunta;
        int textos;
    } casos[] = {
        {"MCON01", false, true, 12 + 14},   {"MCON01", true, false, 12 + 14},
        {"MINCENTI", false, true, 39 + 12}, {"MCONANEXO", false, false, 0},
        {"MPRORRO", false, false, 0},       {"MTA2", false, false, 0},
    };
    for (const auto& c : casos) {
        dispositivo->clear();
        avisos.clear();
        estado.papelContinuo = c.continuo;
        prn.setScaleMode(printer::ScaleMillimetres);
        const ModeloPrueba modelo = QString(c.modelo).startsWith("MCON") || QString(c.modelo) == "MINCENTI"
                                        ? modeloDePrueba(c.modelo)
                                        : ModeloPrueba(c.modelo);
        EXPECT_TRUE(impresora.SaltoPagina(modelo)) << c.modelo;
        prn.EndDoc();
        EXPECT_EQ(avisos.size(), c.pregunta ? 1 : 0) << c.modelo;
        const int textos = dispositivo->documents().isEmpty() ? 0 : int(pagina(0, 0).texts.size());
        EXPECT_EQ(textos, c.textos) << c.modelo;
    }
}

// The second printer of the back prints what the first prints, on both papers, for every model it serves.
TEST_F(ImpresionContratos, TheSecondBackPrinterPrintsWhatTheFirstPrints) {
    const char* const modelos[] = {"MINCENTI", "MCON21b", "MCON03",   "MCON01", "MCON04", "MCON02", "MCON11c",
                                   "MCON11b",  "MCON05",  "MCON11aa", "MCON14", "MCON16", "MCON18", "MCON11",
                                   "MCON21",   "MCON21a", "MCON36",   "MCON39", "MCON09", "MCON85", "MCON95"};
    const auto impreso = [&](int trabajo) {
        QStringList textos;
        for (const printer::RecordedText& t : pagina(trabajo, 0).texts)
            textos << QStringLiteral("%1@%2,%3 %4 %5")
                          .arg(t.text)
                          .arg(t.xMm())
                          .arg(t.yMm())
                          .arg(t.font.name)
                          .arg(t.font.size);
        return textos;
    };
    for (const char* nombre : modelos)
        for (bool continuo : {true, false}) {
            SCOPED_TRACE(std::string(nombre) + (continuo ? " continuo" : " hojas"));
            dispositivo->clear();
            avisos.clear();
            estado.papelContinuo = continuo;
            prn.setScaleMode(printer::ScaleMillimetres);
            const ModeloPrueba modelo = modeloDePrueba(nombre);
            EXPECT_TRUE(impresora.SaltoPagina(modelo));
            prn.EndDoc();
            EXPECT_TRUE(impresora.SaltoPagina1(modelo));
            prn.EndDoc();
            ASSERT_EQ(dispositivo->documents().size(), 2);
            EXPECT_FALSE(impreso(0).isEmpty());
            EXPECT_EQ(impreso(1), impreso(0));
            EXPECT_EQ(avisos, continuo ? QStringList()
                                       : QStringList(2, "Antes de Aceptar debe dar la vuelta al papel"));
        }
}

// Page 1 and the second printer's back print every caption and value of these models once.
TEST_F(ImpresionContratos, PageOneAndTheSecondBackPrintEveryElementOnce) {
    for (const char* nombre : {"MCON01", "MCON02", "MCON11c", "MCON14"}) {
        SCOPED_TRACE(nombre);
        dispositivo->clear();
        const ModeloPrueba modelo = modeloDePrueba(nombre);
        EXPECT_TRUE(impresora.ImprimePagina(modelo));
        EXPECT_TRUE(impresora.SaltoPagina1(modelo));
        prn.EndDoc();
        QStringList impresos;
        for (const QStringList& pagina : trabajos().value(0))
            for (const QString& texto : pagina)
                if (texto.startsWith("Label1(") || texto.startsWith("Text1(")) impresos << texto;
        impresos.sort();
        QStringList todos = L(1, modelo.Count(Matriz::Label1)) + T(1, modelo.Count(Matriz::Text1));
        todos.sort();
        EXPECT_EQ(impresos, todos);
    }
}

// On continuous paper, through the second back printer: a "D" moves what follows it, the values included,
// by its offsets, negative ones too; the values print in the last caption's font, in their character boxes
// or right-aligned on X; a "C" reads the second pair from then on, so that a tag without one raises 13, shown
// in the error box, and nothing after it prints.
TEST_F(ImpresionContratos, TheSecondBackPrinterPlacesByTheFlagsAndStopsAtAMissingPair) {
    ModeloPrueba modelo = modeloDePrueba("MCON11c");
    const printer::Font times{QStringLiteral("Times New Roman"), 12, true};
    modelo.control(Matriz::Label1, 97).tag = "2,N1[050,100] D1[005,-03]";
    modelo.control(Matriz::Label1, 123).fuente = times;
    modelo.control(Matriz::Text1, 61).tag = "2,N1[030,040] T02[000] T03[010]";
    modelo.control(Matriz::Text1, 61).texto = "ABCDE";
    modelo.control(Matriz::Text1, 62).alineacion = 1;
    modelo.control(Matriz::Text1, 63).tag = "2,N1[030,040] C1[060,070]";
    modelo.control(Matriz::Text1, 64).tag = "2,N1[030,044]";

    EXPECT_TRUE(impresora.ImprimePagina(modelo));
    EXPECT_FALSE(impresora.SaltoPagina1(modelo));
    prn.EndDoc();
    const printer::RecordedPage& dorso = pagina(0, 1);
    const QPointF d(5, -3);
    esperaEn(dorso, "Label1(96)", par(modelo.control(Matriz::Label1, 96).tag, 6));
    esperaEn(dorso, "Label1(97)", QPointF(55, 97));
    esperaEn(dorso, "Label1(98)", par(modelo.control(Matriz::Label1, 98).tag, 6) + d);
    esperaEn(dorso, "AB", QPointF(35, 37));
    esperaEn(dorso, "CDE", QPointF(45, 37));
    const QPointF x62 = par(modelo.control(Matriz::Text1, 62).tag, 6) + d;
    const QPointF impreso62 = dondeSeImprimio(dorso, "Text1(62)");
    const double derecha =
        impreso62.x() + printer::textWidthTwips(times, "Text1(62)") / printer::TwipsPerMillimetre;
    EXPECT_GE(derecha, x62.x() - 0.001);
    EXPECT_LT(derecha, x62.x() + 1);
    esperaEn(dorso, "Text1(63)", QPointF(60, 70));
    for (const printer::RecordedText& t : dorso.texts) {
        EXPECT_FALSE(t.text == "Text1(64)" || t.text == "Text1(65)");
        if (!t.text.startsWith("Label1")) {
            EXPECT_EQ(t.font, times) << t.text.toStdString();
        }
    }
    ASSERT_EQ(errores.size(), 1);
    EXPECT_EQ(errores[0].number(), 13);
    EXPECT_EQ(estado.desplazamientoTag, 12);
}

} // namespace
} // namespace modelo_prueba
