#include "contracts/mudral/mcon11aa.h"
#include "contracts/mudral/mcon11b.h"

#include "entorno_mudral.h"

#include "platform/forms/keyboard_state.h"
#include "platform/forms/screen.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

#include <QApplication>
#include <QTest>

namespace mudral::prueba {
namespace {

class TecladoTest : public EntornoMudral {
protected:
    TecladoTest() { forms::setInsertMode(false); }
    ~TecladoTest() override {
        asienta();
        forms::setInsertMode(false);
    }

    // The keys the window typed for itself (Tab for Enter and the arrows) reach it.
    static void asienta() {
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
    }
    // A key in the box that has the focus, then what it typed for itself; the box that has the focus then.
    static int tecla(VentanaContrato& v, Qt::Key key, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        testkit::pressKey(v, key, modificadores);
        asienta();
        return v.ActiveControl()->Name() == u"Text1" ? v.ActiveControl()->Index() : 0;
    }
    static forms::ScrollBar& barra(VentanaContrato& v) { return v.get<forms::ScrollBar>("VScroll1"); }
    static int arriba(VentanaContrato& v) { return v.control("Panel3d1").Top(); }
    static int visible(VentanaContrato& v) {
        return forms::ScreenHeight() - 400 - v.control("barra").Height();
    }
    // The values the scroll bar takes while `accion` runs.
    static QList<int> valores(VentanaContrato& v, const std::function<void()>& accion) {
        QList<int> vistos;
        auto& b = barra(v);
        const auto conexion = QObject::connect(&b, &QScrollBar::valueChanged, [&] { vistos << b.Value(); });
        accion();
        QObject::disconnect(conexion);
        return vistos;
    }
};

// Enter, the arrows and Tab move from box to box alike, and none of them carries the focus from one end of
// the form to the other: forward from the last box it never reaches the first, back from the first never the
// last.
TEST_F(TecladoTest, EnterAndTheArrowsWalkTheBoxesLikeTabAndNeverWrap) {
    auto v = abreConTrabajador(MCON11aa());
    const int N = v->modelo().cajas;
    const struct {
        int desde;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        int llega;
    } pasos[] = {
        {40, Qt::Key_Return, Qt::NoModifier, 41}, {41, Qt::Key_Down, Qt::NoModifier, 42},
        {42, Qt::Key_Up, Qt::NoModifier, 41},     {41, Qt::Key_Tab, Qt::NoModifier, 42},
        {42, Qt::Key_Tab, Qt::ShiftModifier, 41}, {N - 1, Qt::Key_Return, Qt::NoModifier, N},
    };
    for (const auto& p : pasos) {
        testkit::enterBox(*v, p.desde);
        EXPECT_EQ(tecla(*v, p.tecla, p.modificadores), p.llega) << p.desde << " " << p.tecla;
    }
    for (const auto& [hacia, extremo, otro] :
         {std::tuple{Qt::Key_Return, N, 1}, std::tuple{Qt::Key_Down, N, 1}, std::tuple{Qt::Key_Tab, N, 1},
          std::tuple{Qt::Key_Up, 1, N}}) {
        SCOPED_TRACE(hacia);
        testkit::enterBox(*v, extremo);
        QList<int> cajas;
        for (int vez = 0; vez < 12; ++vez) cajas << tecla(*v, hacia);
        EXPECT_FALSE(cajas.contains(otro))
            << ::testing::PrintToString(std::vector<int>(cajas.begin(), cajas.end()));
        EXPECT_TRUE(cajas.contains(extremo));
    }
}

// The first box glides the document to its top in steps of 250 twips, the last step short of the end; a key
// typed meanwhile is dropped, and keys are taken again after the glide.
TEST_F(TecladoTest, TheFirstBoxGlidesToTheTopDroppingKeysTypedMeanwhile) {
    auto v = abreConTrabajador(MCON11aa());
    testkit::enterBox(*v, 40);
    v->control("Text1", 1).setProp("Text", "");
    barra(*v).SetValue(-1043);
    forms::Control& primera = v->control("Text1", 1);
    bool desplazando = false;
    const QList<int> pasos = valores(*v, [&] {
        auto& b = barra(*v);
        const auto tecla = QObject::connect(&b, &QScrollBar::valueChanged, [&] {
            desplazando = desplazando || v->Desplazando();
            if (v->ActiveControl() == &primera) QTest::keyClick(primera.widget()->focusWidget(), Qt::Key_7);
        });
        testkit::enterBox(*v, 1);
        QObject::disconnect(tecla);
    });
    // The first step is where the document stands.
    EXPECT_EQ(pasos, QList<int>({-793, -543, -293, -43}));
    EXPECT_TRUE(desplazando);
    EXPECT_FALSE(v->Desplazando());
    EXPECT_EQ(arriba(*v), -43);
    EXPECT_EQ(testkit::boxText(*v, 1), "");
    testkit::pressKey(*v, Qt::Key_7);
    EXPECT_EQ(testkit::boxText(*v, 1), "7");
}

TEST_F(TecladoTest, TheLastBoxGlidesToTheBottomWithoutPassingIt) {
    auto v = abreConTrabajador(MCON11aa());
    const int fondo = barra(*v).Max();
    barra(*v).SetValue(fondo + 1043);
    const QList<int> pasos = valores(*v, [&] { testkit::enterBox(*v, v->modelo().cajas); });
    EXPECT_EQ(pasos, QList<int>({fondo + 793, fondo + 543, fondo + 293, fondo + 43}));
}

// A box below the view comes up to the foot of it. A box above it comes down to 200 twips below the top edge
// in the models that bring it, the key boxes (which have no place on the document) to the top end of the
// range; in the others the view stays.
TEST_F(TecladoTest, ABoxOutOfViewComesIntoIt) {
    for (const ModelSpec* modelo : {&MCON11aa(), &MCON11b()}) {
        SCOPED_TRACE(modelo->nombre);
        auto v = abreConTrabajador(*modelo);
        const int caja = 60;
        testkit::enterBox(*v, caja);
        EXPECT_EQ(arriba(*v), visible(*v) - v->PosicionCampo(caja));
        testkit::enterBox(*v, 4);
        EXPECT_EQ(arriba(*v), modelo->bajaCajaDeArriba ? 200 - v->PosicionCampo(4)
                                                       : visible(*v) - v->PosicionCampo(caja));
        barra(*v).SetValue(-100);
        EXPECT_EQ(tecla(*v, Qt::Key_Tab, Qt::ShiftModifier), 3);
        EXPECT_EQ(arriba(*v), modelo->bajaCajaDeArriba ? 200 : -100);
    }
}

// Page Down moves a screenful and the focus forward only; Page Up a screenful and the focus to the first box
// in view; both stop at the ends of the range.
TEST_F(TecladoTest, PageKeysMoveAScreenfulAndTheFocus) {
    auto v = abreConTrabajador(MCON11aa());
    auto& b = barra(*v);
    const auto primeraEnVista = [&] {
        for (int i = 1; i <= v->modelo().cajas; ++i)
            if (arriba(*v) + v->PosicionCampo(i) >= 0) return i;
        return 0;
    };
    // From the last box, Page Down leaves the focus where it is.
    const int N = v->modelo().cajas;
    testkit::enterBox(*v, N);
    b.SetValue(b.Min());
    EXPECT_EQ(tecla(*v, Qt::Key_PageDown), N);
    EXPECT_EQ(b.Value(), -visible(*v));

    testkit::enterBox(*v, 4);
    b.SetValue(b.Min());
    const struct {
        Qt::Key tecla;
        int valor;
    } pasos[] = {{Qt::Key_PageDown, -visible(*v)},
                 {Qt::Key_PageDown, -2 * visible(*v)},
                 {Qt::Key_PageUp, -visible(*v)},
                 {Qt::Key_PageUp, b.Min()}};
    for (const auto& p : pasos) {
        const int caja = tecla(*v, p.tecla);
        EXPECT_EQ(b.Value(), p.valor);
        EXPECT_EQ(caja, primeraEnVista()) << p.valor;
    }
    EXPECT_TRUE(enfocada(*v, 1));
    for (int vez = 0; vez < 8; ++vez) tecla(*v, Qt::Key_PageDown);
    EXPECT_EQ(b.Value(), b.Max());
}

// The key boxes keep what the window's keys do to the others: the date is edited without its slashes, with
// the caret at the end.
TEST_F(TecladoTest, TheStartDateIsEditedWithoutSlashesTheCaretAtTheEnd) {
    auto v = abreConTrabajador(MCON11aa());
    for (const auto& [texto, editado] : {std::pair{"01/02/03", "010203"}, std::pair{"1/02/03", "10203"},
                                         std::pair{"", ""}, std::pair{"0102", "0102"}}) {
        testkit::leaveBox(*v);
        v->control("Text1", 3).setProp("Text", texto);
        testkit::enterBox(*v, 3);
        EXPECT_EQ(testkit::boxText(*v, 3), editado) << texto;
        EXPECT_EQ(v->control("Text1", 3).prop("SelStart").toInt(), QString(editado).size()) << texto;
    }
}

// Typing replaces the character after the caret until the Insert key switches to inserting, in single-line
// and multi-line boxes alike.
TEST_F(TecladoTest, TypingOvertypesUntilTheInsertKeyIsPressed) {
    auto v = abreConTrabajador(MCON11aa());
    for (const int caja : {29, 60}) {
        auto& texto = v->get<forms::TextBox>("Text1", caja);
        for (const auto& [insertar, queda] : {std::pair{false, "1734"}, std::pair{true, "17234"}}) {
            testkit::setBox(*v, caja, "1234");
            texto.SetSelStart(1);
            if (insertar) testkit::pressKey(*v, Qt::Key_Insert);
            testkit::pressKey(*v, Qt::Key_7);
            EXPECT_EQ(texto.Text(), queda) << caja;
            if (insertar) testkit::pressKey(*v, Qt::Key_Insert);
        }
    }
}

} // namespace
} // namespace mudral::prueba
