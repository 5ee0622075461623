#include "general/ui/banner.h"
#include "general/ui/tests/publicidad_doble.h"

#include "testkit/registry.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

session::PosicionPublicidad leida(const QWidget& ventana) {
    const session::PosicionPublicidad* r =
        publicidad_doble::Registrada(reinterpret_cast<session::Manejador>(&ventana));
    return r ? *r : session::PosicionPublicidad{-1, -1, -1, -1};
}

// A dialog opened over a window of the same library registers its own banner area: once the dialog has gone,
// the component still reads the window beneath at that window's own area, not at the dialog's.
TEST(Banner, EachWindowKeepsItsOwnArea) {
    testkit::TempRegistry programa({"general_ui_publicidad_doble"});
    general::Banner banner;
    QWidget ventana;
    banner.coloca(ventana, QRect(300, 9000, 5616, 732));
    {
        QWidget dialogo;
        banner.coloca(dialogo, QRect(2972, 6312, 4000, 600));
        EXPECT_EQ(leida(dialogo), (session::PosicionPublicidad{2972, 6312, 4000, 600}));
        banner.quita(dialogo);
    }
    EXPECT_EQ(leida(ventana), (session::PosicionPublicidad{300, 9000, 5616, 732}));
    banner.coloca(ventana, QRect(300, 8000, 5616, 732));
    EXPECT_EQ(leida(ventana), (session::PosicionPublicidad{300, 8000, 5616, 732}));
}

} // namespace
