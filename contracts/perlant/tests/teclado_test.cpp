#include "contracts/perlant/mcon01.h"
#include "contracts/perlant/mcon21.h"
#include "contracts/perlant/mcon21b.h"

#include "entorno_perlant.h"

#include "platform/forms/screen.h"
#include "platform/forms/scroll_bar.h"

#include <QApplication>
#include <QTest>

namespace perlant::prueba {
namespace {

using TecladoTest = EntornoPerlant;

// Model 01's glide limit lies beyond its last box: no box glides the document to its bottom, the last one
// comes into view as any other; model 21b's last box glides it there.
TEST_F(TecladoTest, OnlyTheModelsWhoseLimitIsABoxGlideToTheBottom) {
    for (const auto& [modelo, desliza] : {std::pair{&MCON01(), false}, std::pair{&MCON21b(), true}}) {
        SCOPED_TRACE(modelo->nombre);
        auto v = abre(*modelo);
        dejaElTrabajadorEnBlanco(*v);
        auto& barra = v->get<forms::ScrollBar>("VScroll1");
        barra.SetValue(barra.Max() + 2000);
        testkit::enterBox(*v, modelo->cajas);
        EXPECT_EQ(barra.Value() - barra.Max() < 250, desliza) << barra.Value() << " " << barra.Max();
        const int pie = v->control("Panel3d1").Top() + v->PosicionCampo(modelo->cajas);
        EXPECT_LE(pie, forms::ScreenHeight() - 400 - v->control("barra").Height());
    }
}

// A Tab released in a message box, after its press left a box, is not held when model 01 opens next: the
// window opens at its top with the focus in the worker box, not in its last box.
TEST_F(TecladoTest, Model01OpensOnTheWorkerBoxAfterATabReleasedInAMessage) {
    {
        auto antes = abre(MCON01());
        QWidget mensaje;
        mensaje.show();
        QTest::keyPress(antes->control("Text1", 1).widget(), Qt::Key_Tab);
        QTest::keyRelease(&mensaje, Qt::Key_Tab);
        antes->Unload();
    }
    auto v = abre(MCON01());
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    EXPECT_EQ(v->get<forms::ScrollBar>("VScroll1").Value(), 0);
}

// In model 01 the save button follows the last box: Down from it goes there.
TEST_F(TecladoTest, Model01sSaveButtonFollowsTheLastBox) {
    auto v = abre(MCON01());
    dejaElTrabajadorEnBlanco(*v);
    testkit::enterBox(*v, 59);
    testkit::pressKey(*v, Qt::Key_Down);
    // The Tab the window types for the arrow reaches it.
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    EXPECT_EQ(v->ActiveControl(), &v->control("Grabar"));
}

// In models 01 and 21b a box in the inactive grey foreground refuses typing; model 21 types into it as into
// any box.
TEST_F(TecladoTest, AGreyBoxTakesNoKeyInModels01And21b) {
    const struct {
        const mudral::ModelSpec& modelo;
        const char* gris;
    } casos[] = {{MCON01(), ""}, {MCON21b(), ""}, {MCON21(), "7a"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo.nombre);
        auto v = abre(c.modelo);
        dejaElTrabajadorEnBlanco(*v);
        v->control("Text1", 40).SetForeColor(0xC0C0C0);
        testkit::typeInto(*v, 40, "7a");
        EXPECT_EQ(testkit::boxText(*v, 40), c.gris);
    }
}

} // namespace
} // namespace perlant::prueba
