/*
 * Runs mudral::PasadaEtiquetas over made-up captions and values with a recording printer in place
 * of a real one, then checks where each text landed in millimetres. The fixture's pasa builds a
 * model, prints captions before values, ends the document and hands back the error, if one was
 * raised; impresos then reads the texts off the device. One test goes through a table of tags on
 * loose and continuous paper, the other checks alignment. Both clear the device before each pass,
 * because impresos gathers whatever it still holds.
 */
#include "modelo_prueba.h"

#include "contracts/impresion/posicion_etiqueta.h"

#include <cmath>

namespace modelo_prueba {
namespace {

// Goes into the pass and comes off the expected y again, so the tables can repeat the tag's own
// numbers: a tag with Y 060 is expected at 60 - Ajuste.
constexpr double Ajuste = mudral::AjusteVerticalContratos;

struct Impreso {
    const char* texto;
    double x;
    double y; // as the tag says: the adjustment is taken off when compared
};

ControlContrato rotulo(const char* tag, const char* texto) {
    return {QString::fromUtf8(tag), QString::fromUtf8(texto), printer::Font{QStringLiteral("Arial"), 9}};
}

// The parameters run maxLength, alineacion, but the aggregate takes alineacion first. The font
// stays default, unlike in rotulo.
ControlContrato caja(const char* tag, const char* texto, int maxLength = 0, int alineacion = 0) {
    return {QString::fromUtf8(tag), QString::fromUtf8(texto), {}, alineacion, maxLength};
}

class PosicionEtiqueta : public ::testing::Test {
protected:
    // One pass over the captions and then the values; the error it raises, if any.
    std::optional<rt::Error> pasa(const QList<ControlContrato>& rotulos, const QList<ControlContrato>& cajas,
                                  bool continuo) {
        ModeloPrueba modelo;
        for (const ControlContrato& r : rotulos) modelo.anade(Matriz::Label1, r);
        for (const ControlContrato& c : cajas) modelo.anade(Matriz::Text1, c);
        prn.setScaleMode(printer::ScaleMillimetres);
        mudral::PasadaEtiquetas pasada(prn, desplazamiento, Ajuste, continuo);
        std::optional<rt::Error> error;
        try {
            // Indexes start at 1, as in the names the errors carry: the second box is Text1(2). An
            // error in a caption leaves the values unprinted.
            pasada.rotulos(modelo, 1, int(rotulos.size()));
            pasada.valores(modelo, 1, int(cajas.size()));
        } catch (const rt::Error& e) {
            // Kept instead of passed on, so that the document is still ended and the texts printed
            // before the error can be compared.
            error = e;
        }
        prn.EndDoc();
        return error;
    }

    // Texts of all documents and pages in one list, in the order recorded; the tests compare by
    // position in it.
    QList<printer::RecordedText> impresos() const {
        QList<printer::RecordedText> textos;
        for (const printer::RecordedDocument& documento : dispositivo->documents())
            for (const printer::RecordedPage& pagina : documento.pages) textos += pagina.texts;
        return textos;
    }

    // Declared before prn, which is initialised from it; members are built in order of
    // declaration.
    std::shared_ptr<printer::RecordingPrinter> dispositivo = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn{dispositivo};
    // Handed to each pass. The table test puts it back to 0 before each run, so that its expected
    // positions start from an unshifted sheet.
    int desplazamiento = 0;
};

// Worked cases: on continuous paper D1[000,004] takes Y 025 to 29 and the next box from 100 to
// 104, while loose sheets keep 25 and 100. T01 and T02 cut the value into pieces of one and two
// characters, each offset from X: "AB" at 189 gives "A" at 189 and "B " at 194, padded with a
// blank. After a C has been read on continuous paper, a tag with a single pair raises error 13;
// the C of a blank caption doesn't count.
TEST_F(PosicionEtiqueta, EachTagPlacesItsTextOrRaisesNamingTheControl) {
    // Sueltas runs a case with continuo false only, Continuo with true only, Ambos with both,
    // expecting the same result.
    enum Papel { Sueltas, Continuo, Ambos };
    const struct {
        const char* nombre;
        QList<ControlContrato> rotulos;
        QList<ControlContrato> cajas;
        Papel papel;
        QList<Impreso> esperados;
        // Null when the pass must end without an error.
        const char* error = nullptr; // the control named by error 13
    } casos[] = {
        {"an R changes nothing", {}, {caja("1,N1[100,060] R", "valor")}, Ambos, {{"valor", 100, 60}}},
        {"no closing bracket", {}, {caja("2,N1[025,064", "v")}, Ambos, {{"v", 25, 64}}},
        {"a one-character tag", {rotulo("1", "r")}, {caja("1", "v")}, Ambos, {}},
        {"a blank caption is skipped with its flag",
         {rotulo("1,N1[010,010] C1[020,020]", "   "), rotulo("1,N1[050,050] ", "r")},
         {},
         Continuo,
         {{"r", 50, 50}}},
        {"an empty value prints nothing", {}, {caja("1,N1[100,060] ", "")}, Ambos, {}},
        {"D moves its box and the boxes after it, not the captions before",
         {rotulo("1,N1[020,020] ", "r")},
         {caja("1,N1[058,025] D1[000,004]", "a"), caja("1,N1[070,100] ", "b")},
         Continuo,
         {{"r", 20, 20}, {"a", 58, 29}, {"b", 70, 104}}},
        {"D on loose sheets",
         {rotulo("1,N1[020,020] ", "r")},
         {caja("1,N1[058,025] D1[000,004]", "a"), caja("1,N1[070,100] ", "b")},
         Sueltas,
         {{"r", 20, 20}, {"a", 58, 25}, {"b", 70, 100}}},
        {"C reads the second pair", {}, {caja("3,N1[040,285] C1[041,286]", "c")}, Continuo, {{"c", 41, 286}}},
        {"C on loose sheets", {}, {caja("3,N1[040,285] C1[041,286]", "c")}, Sueltas, {{"c", 40, 285}}},
        {"a lower-case c is no flag",
         {},
         {caja("1,N1[005,217] c1[009,219]", "c")},
         Continuo,
         {{"c", 5, 217}}},
        {"one character a box",
         {},
         {caja("1,N1[150,050] T01[000] T01[005] T01[010] T01[015]", "1234", 4)},
         Ambos,
         {{"1", 150, 50}, {"2", 155, 50}, {"3", 160, 50}, {"4", 165, 50}}},
        {"a short value leaves blank boxes",
         {},
         {caja("1,N1[150,050] T01[000] T01[005] T01[010] T01[015]", "A", 4)},
         Ambos,
         {{"A", 150, 50}, {" ", 155, 50}, {" ", 160, 50}, {" ", 165, 50}}},
        {"boxes of one and two characters",
         {},
         {caja("1,N1[189,050] T01[000] T02[005]", "AB", 2)},
         Ambos,
         {{"A", 189, 50}, {"B ", 194, 50}}},
        {"a caption prints whole whatever its tag holds",
         {rotulo("1,N1[150,050] T01[000] T01[005]", "Tit")},
         {},
         Ambos,
         {{"Tit", 150, 50}}},
        {"a four-character tag", {}, {caja("1,N1", "v")}, Ambos, {}, "Text1(1)"},
        {"a Y of two digits",
         {},
         {caja("1,N1[100,060] ", "a"), caja("1,N1[100,60] ", "b")},
         Ambos,
         {{"a", 100, 60}},
         "Text1(2)"},
        {"a leading blank", {rotulo(" 1,N1[100,060] ", "r")}, {}, Ambos, {}, "Label1(1)"},
        {"after a C, a tag with one pair",
         {},
         {caja("1,N1[040,085] C1[041,086]", "a"), caja("1,N1[050,050] ", "b")},
         Continuo,
         {{"a", 41, 86}},
         "Text1(2)"},
        {"after a C on loose sheets",
         {},
         {caja("1,N1[040,085] C1[041,086]", "a"), caja("1,N1[050,050] ", "b")},
         Sueltas,
         {{"a", 40, 85}, {"b", 50, 50}}},
    };
    for (const auto& c : casos) {
        for (const bool continuo : {false, true}) {
            if ((c.papel == Sueltas && continuo) || (c.papel == Continuo && !continuo)) continue;
            const std::string nombre = std::string(c.nombre) + (continuo ? ", continuous" : ", loose");
            dispositivo->clear();
            desplazamiento = 0;
            const std::optional<rt::Error> error = pasa(c.rotulos, c.cajas, continuo);
            if (c.error) {
                ASSERT_TRUE(error) << nombre;
                EXPECT_EQ(error->number(), 13) << nombre;
                EXPECT_EQ(error->description(), "No coinciden los tipos: " + QString::fromUtf8(c.error))
                    << nombre;
            } else {
                EXPECT_FALSE(error) << nombre << ": " << (error ? error->what() : "");
            }
            // Compared after an error as well: the case with a two-digit Y expects "a" on paper
            // before Text1(2) fails.
            const QList<printer::RecordedText> textos = impresos();
            // Fatal, because the loop below indexes both lists with the size of one.
            ASSERT_EQ(textos.size(), c.esperados.size()) << nombre;
            for (qsizetype i = 0; i < textos.size(); ++i) {
                EXPECT_EQ(textos[i].text, QString::fromUtf8(c.esperados[i].texto)) << nombre;
                EXPECT_NEAR(textos[i].xMm(), c.esperados[i].x, 0.001) << nombre << " " << i;
                EXPECT_NEAR(textos[i].yMm(), c.esperados[i].y - Ajuste, 0.001) << nombre << " " << i;
            }
        }
    }
}

// Alignment 1 moves the text left by its width cut to whole millimetres, alignment 2 by half the
// uncut width. A text 20.6 mm wide at X 100 would start at 80 and at 89.7.
TEST_F(PosicionEtiqueta, AlignmentPutsTheRightEdgeAtXOrTheMiddleOnIt) {
    const QString texto = QStringLiteral("Texto alineado");
    const printer::Font arial{QStringLiteral("Arial"), 9};
    const double ancho = printer::textWidthTwips(arial, texto) / printer::TwipsPerMillimetre;
    const struct {
        int alineacion;
        double izquierda;
    } casos[] = {
        {0, 100},
        {1, 100 - std::floor(ancho)}, // the whole millimetres of its width
        {2, 100 - ancho / 2},
    };
    for (const auto& c : casos) {
        dispositivo->clear();
        // The box from caja brings no font of its own, so the printer is given the one used to
        // measure ancho.
        prn.setFont(arial);
        ASSERT_FALSE(pasa({}, {caja("1,N1[100,060] ", "Texto alineado", 0, c.alineacion)}, false));
        ASSERT_EQ(impresos().size(), 1);
        EXPECT_NEAR(impresos()[0].xMm(), c.izquierda, 0.001) << c.alineacion;
    }
}

} // namespace
} // namespace modelo_prueba
