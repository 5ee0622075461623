// The certificate page printer over a stand-in layout: where each tag puts its text, what prints on the
// official form and on blank paper, the page sizes and the loose-sheet prompt.
#include "taxforms/certificados/imprime_pagina.h"

#include "contracts/impresion/modelo_contrato.h"

#include "platform/printer/printer.h"
#include "platform/printer/recording_printer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace fiscarn {
namespace {

using mudral::ControlContrato;
using mudral::Matriz;

// A layout without a window: its labels and boxes, numbered from 1.
class HojaPrueba : public mudral::ModeloContrato {
public:
    QString Name() const override { return QStringLiteral("MCReNAn1"); }
    int Count(Matriz matriz) const override { return int(lista(matriz).size()); }
    // Indexes run from 1, so 1 gives l[0], while 0 and size + 1 give no control instead of reading
    // outside the list.
    std::optional<ControlContrato> Control(Matriz matriz, int indice) const override {
        const QList<ControlContrato>& l = lista(matriz);
        if (indice < 1 || indice > l.size()) return std::nullopt;
        return l[indice - 1];
    }
    QList<ControlContrato> rotulos;
    QList<ControlContrato> cajas;

private:
    // Any matrix other than Label1 is taken as the boxes.
    const QList<ControlContrato>& lista(Matriz matriz) const {
        return matriz == Matriz::Label1 ? rotulos : cajas;
    }
};

// Its size differs from the 9 of the boxes, so a text printed in the wrong font of the two fails
// the comparison.
const printer::Font Arial7{QStringLiteral("Arial"), 7.8f, true};

ControlContrato rotulo(const char* tag, const char* texto, int alineacion = 0) {
    return {QString::fromUtf8(tag), QString::fromUtf8(texto), Arial7, alineacion};
}

// The font stays empty because a box prints in the font chosen in the settings, while a label
// carries its own.
ControlContrato caja(const char* tag, const char* texto, int alineacion = 0) {
    return {QString::fromUtf8(tag), QString::fromUtf8(texto), {}, alineacion, 12};
}

// The defaulted comparison is exact on the doubles, which works only because impresos() rounds
// first: 3330 / 100 gives the same double as the literal 33.3.
struct Impreso {
    QString texto;
    double x;
    double y;
    friend bool operator==(const Impreso&, const Impreso&) = default;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Impreso; a failed comparison then shows text and position.
void PrintTo(const Impreso& i, std::ostream* os) {
    *os << '"' << i.texto.toStdString() << "\" at " << i.x << ", " << i.y;
}

class ImprimePaginaCertificado : public ::testing::Test {
protected:
    // One sheet of the stand-in; whether it printed.
    bool imprime(const AjustesPagina& a) {
        // The settings come in without a printer; the copy gets the same device that prn writes
        // to, and the shared constants stay untouched.
        AjustesPagina ajustes = a;
        ajustes.impresora = dispositivo;
        const bool impresa = ImprimePagina(prn, hoja, ajustes, desplazamiento,
                                           QStringLiteral("Zapatería Bernal"), [this](const QString& texto) {
                                               // The answer is read when the question is asked, so
                                               // a test can change respuesta between two sheets.
                                               preguntas << texto;
                                               return respuesta;
                                           });
        // The recorder lists a document only once it has ended, so without this paginas() would
        // come back empty.
        prn.EndDoc();
        return impresa;
    }
    QList<printer::RecordedPage> paginas() const {
        QList<printer::RecordedPage> todas;
        for (const auto& documento : dispositivo->documents()) todas += documento.pages;
        return todas;
    }
    // The texts of the one page printed, positions rounded to a hundredth of a millimetre.
    std::vector<Impreso> impresos() const {
        std::vector<Impreso> textos;
        for (const printer::RecordedPage& pagina : paginas())
            for (const printer::RecordedText& t : pagina.texts)
                textos.push_back({t.text, std::round(t.xMm() * 100) / 100, std::round(t.yMm() * 100) / 100});
        return textos;
    }

    // Has to be declared before prn: members are initialised in declaration order and prn is built
    // from this pointer.
    std::shared_ptr<printer::RecordingPrinter> dispositivo = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn{dispositivo};
    HojaPrueba hoja;
    int desplazamiento = 7;
    QStringList preguntas;
    bool respuesta = true;
};

// The 72 lines are the longer blank paper; the page size test passes 66 for the shorter one.
AjustesPagina ajustes(Anexo anexo, bool blanco, bool sueltas, double lineas = 72) {
    AjustesPagina a;
    a.anexo = anexo;
    a.papelBlanco = blanco;
    a.hojasSueltas = sueltas;
    a.lineasPapel = lineas;
    return a;
}
// Blank and continuous: with hojasSueltas false the second position of each tag comes into play.
const AjustesPagina Blanco = ajustes(Anexo::I, true, false);
const AjustesPagina BlancoSueltas = ajustes(Anexo::I, true, true);

// Every control prints 12.7 mm above its tag's position; on continuous paper a "C" in column 15 takes the
// second pair, a "D" moves the first by the second, and any other letter keeps what the control before left.
TEST_F(ImprimePaginaCertificado, EachTagPlacesItsControl) {
    // The expected heights already have the 12.7 mm taken off: on loose sheets [015,046] prints at
    // 46 - 12.7 = 33.3. With D1[002,003] it becomes 15 + 2 = 17 and 46 + 3 - 12.7 = 36.3. The box
    // after it, marked x, ignores its own [040,110] and adds the same 2 and 3 to [020,100], giving
    // 22 and 90.3.
    const struct {
        const char* caso;
        QList<ControlContrato> rotulos;
        QList<ControlContrato> cajas;
        bool sueltas;
        std::vector<Impreso> esperados;
    } casos[] = {
        {"the pairs on loose sheets",
         {rotulo("1,N1[015,046] C1[030,050]", "r")},
         {caja("2,N1[020,100] C1[040,110]", "v")},
         true,
         {{"r", 15, 33.3}, {"v", 20, 87.3}}},
        {"the second pair on continuous paper",
         {rotulo("1,N1[015,046] C1[030,050]", "r")},
         {caja("2,N1[020,100] C1[040,110]", "v")},
         false,
         {{"r", 30, 37.3}, {"v", 40, 97.3}}},
        {"D moves the first pair, and the controls after it",
         {rotulo("1,N1[015,046] D1[002,003]", "r")},
         {caja("2,N1[020,100] x1[040,110]", "v")},
         false,
         {{"r", 17, 36.3}, {"v", 22, 90.3}}},
        {"a lower-case c keeps the pair of the control before",
         {rotulo("1,N1[015,046] D1[002,003]", "r"), rotulo("1,N1[005,217] c1[005,217]", "c")},
         {},
         false,
         {{"r", 17, 36.3}, {"c", 7, 207.3}}},
        {"the first control of a sheet without a letter takes the second pair",
         {rotulo("1,N1[005,217] c1[009,219]", "c")},
         {},
         false,
         {{"c", 9, 206.3}}},
        {"short tags and blank captions print nothing",
         {rotulo("1,N", "corto"), rotulo("1,N1[015,046] C1[015,046]", "  ")},
         {caja("  1  ", "x"), caja("2,N1[020,100] C1[020,100]", "v")},
         true,
         {{"v", 20, 87.3}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Recorded pages would otherwise pile up, and impresos() would return the texts of earlier
        // cases too.
        dispositivo->clear();
        hoja.rotulos = c.rotulos;
        hoja.cajas = c.cajas;
        // The cases share one fixture, so their order matters: the lower-case c that opens a sheet
        // runs after two cases that moved by 2 and 3, and its expected 9 and 206.3 show that the
        // move does not pass to the next sheet.
        ASSERT_TRUE(imprime(c.sueltas ? BlancoSueltas : Blanco));
        EXPECT_EQ(impresos(), c.esperados);
    }
}

// A right-aligned amount ends at its position less the whole millimetres of its width.
TEST_F(ImprimePaginaCertificado, ARightAlignedAmountEndsAtItsPosition) {
    hoja.cajas = {caja("2,N1[195,100] C1[195,100]", "1234567890", 1)};
    ASSERT_TRUE(imprime(Blanco));
    printer::Printer medida{dispositivo};
    // Set before measuring, so that TextWidth answers in millimetres, the unit of the tags.
    medida.setScaleMode(printer::ScaleMillimetres);
    // Must be the font the box prints in, Fonts(0) at size 9, or the measured width would not be
    // that of the printed text.
    medida.setFont({medida.Fonts(0), 9});
    const double ancho = medida.TextWidth(QStringLiteral("1234567890"));
    // A fraction above one half tells cutting off from the alternatives: were the width 17.6,
    // whole millimetres would give 195 - 17 = 178, rounding 177 and the full width 177.4.
    ASSERT_GT(ancho - std::floor(ancho), 0.5) << ancho;
    ASSERT_EQ(impresos().size(), 1u);
    EXPECT_NEAR(impresos()[0].x, 195 - std::floor(ancho), 0.01);
}

// On the official form only the boxes print, in the font chosen at size 9; on blank paper the labels first,
// each in its own font.
TEST_F(ImprimePaginaCertificado, TheOfficialFormTakesTheBoxesAloneAndBlankPaperItsTextsFirst) {
    hoja.rotulos = {rotulo("1,N1[015,015] C1[015,015]", "Certificado")};
    hoja.cajas = {caja("1,N1[015,046] C1[015,046]", "12345678Z")};
    // Continuous paper is kept, so the sheet prints without a question.
    AjustesPagina oficial = Blanco;
    oficial.papelBlanco = false;
    // Not the default font, so the check on Fonts(1) proves that the setting is used.
    oficial.fuente = 1;
    ASSERT_TRUE(imprime(oficial));
    ASSERT_EQ(paginas().size(), 1);
    const auto soloCajas = paginas()[0].texts;
    ASSERT_EQ(soloCajas.size(), 1);
    EXPECT_EQ(soloCajas[0].text, "12345678Z");
    EXPECT_EQ(soloCajas[0].font, (printer::Font{prn.Fonts(1), 9}));

    dispositivo->clear();
    ASSERT_TRUE(imprime(Blanco));
    const auto textos = paginas()[0].texts;
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0].text, "Certificado");
    EXPECT_EQ(textos[0].font, Arial7);
    EXPECT_EQ(textos[1].font, (printer::Font{prn.Fonts(0), 9}));
}

TEST_F(ImprimePaginaCertificado, EachAnnexTakesItsPageSize) {
    // On blank paper the height follows the lines, whatever the annex: 72 give 17285 and 66 give
    // 15845, which is 1440 twips or one inch less for 6 lines. On the official form it follows the
    // annex, 17285, 15845 or 11523, whatever the lines. Loose or continuous changes neither.
    const struct {
        Anexo anexo;
        bool blanco;
        bool sueltas;
        double lineas;
        int alto; // twips
    } casos[] = {
        {Anexo::I, true, false, 72, 17285},    {Anexo::I, true, true, 66, 15845},
        {Anexo::I, false, true, 66, 17285},    {Anexo::I, false, false, 66, 17285},
        {Anexo::II, false, true, 66, 15845},   {Anexo::II, false, false, 72, 15845},
        {Anexo::II, true, false, 72, 17285},   {Anexo::III, false, true, 72, 11523},
        {Anexo::III, false, false, 72, 11523}, {Anexo::III, true, true, 66, 15845},
    };
    hoja.cajas = {caja("1,N1[015,046] C1[015,046]", "x")};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "annex " << int(c.anexo) << (c.blanco ? " blank" : " official")
                                        << (c.sueltas ? " loose" : " continuous") << " " << c.lineas);
        dispositivo->clear();
        ASSERT_TRUE(imprime(ajustes(c.anexo, c.blanco, c.sueltas, c.lineas)));
        ASSERT_EQ(paginas().size(), 1);
        const printer::PageSetup s = paginas()[0].setup;
        EXPECT_EQ(s.paperHeight, c.alto);
        EXPECT_EQ(s.paperWidth, 11909);
        EXPECT_EQ(s.orientation, 1);
        EXPECT_EQ(s.printQuality, -1);
    }
}

// On loose sheets each sheet is asked for, naming the company; a Cancel prints nothing. The page printer
// never ends the document.
TEST_F(ImprimePaginaCertificado, LooseSheetsAreAskedForAndACancelPrintsNothing) {
    hoja.cajas = {caja("1,N1[015,046] C1[015,046]", "x")};
    // Calls the printer directly further down, because imprime() ends the document after each
    // sheet and would hide whether ImprimePagina does so itself.
    AjustesPagina sueltas = BlancoSueltas;
    sueltas.impresora = dispositivo;
    respuesta = false;
    EXPECT_FALSE(ImprimePagina(prn, hoja, sueltas, desplazamiento, QStringLiteral("Zapatería Bernal"),
                               [this](const QString& t) {
                                   preguntas << t;
                                   return respuesta;
                               }));
    respuesta = true;
    EXPECT_TRUE(ImprimePagina(prn, hoja, sueltas, desplazamiento, QStringLiteral("Zapatería Bernal"),
                              [this](const QString& t) {
                                  preguntas << t;
                                  return respuesta;
                              }));
    // Two equal questions: the cancelled sheet was asked for as well as the printed one.
    EXPECT_EQ(preguntas, QStringList(2, "Introduzca modelo para: \rZapatería Bernal\r"));
    EXPECT_TRUE(dispositivo->documents().isEmpty()) << "the document stays open for the run's next sheet";
    prn.EndDoc();
    // A single page also shows that the cancelled sheet left no blank one behind.
    ASSERT_EQ(paginas().size(), 1);
    EXPECT_EQ(paginas()[0].textList(), QStringList{"x"});
}

} // namespace
} // namespace fiscarn
