#include "main/settings/form1.h"

#include "platform/forms/lists.h"
#include "platform/forms/modal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace settings {
namespace {

const QStringList lineas{"MADRID ALCALA       28600", "BARCELONA           08600",
                         "ALAVA               01600"};

// Shows the list and lets `accion` play the user on it.
QString elige(Form1& ventana, short orden, const QStringList& filas,
              std::function<void(forms::ListBox&)> accion) {
    forms::InterceptModal usuario([&](forms::Ventana& v) { accion(v.get<forms::ListBox>("List1", orden)); });
    return ventana.Elige("Consulta de Delegaciones", orden, filas);
}

TEST(Form1Test, PicksTheHighlightedLineOfTheChosenOrder) {
    Form1 ventana;
    const auto enter = [](forms::ListBox& l) { QTest::keyClick(&l, Qt::Key_Return); };
    EXPECT_EQ(elige(ventana, 0, lineas, enter), lineas[0]); // first line highlighted, table order
    EXPECT_EQ(elige(ventana, 1, lineas, enter), lineas[2]); // sorted: ALAVA comes first
    EXPECT_EQ(ventana.Caption(), "Consulta de Delegaciones");

    const auto bajaYEnter = [](forms::ListBox& l) {
        QTest::keyClick(&l, Qt::Key_Down);
        QTest::keyClick(&l, Qt::Key_Return);
    };
    EXPECT_EQ(elige(ventana, 1, lineas, bajaYEnter), lineas[1]);

    const auto clic = [](forms::ListBox& l) {
        const QRect tercera = l.visualItemRect(l.item(2));
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, tercera.center());
    };
    EXPECT_EQ(elige(ventana, 0, lineas, clic), lineas[2]);
}

TEST(Form1Test, EscapeCloseBoxAndAnEmptyListPickNothing) {
    Form1 ventana;
    EXPECT_EQ(elige(ventana, 0, lineas, [](forms::ListBox& l) { QTest::keyClick(&l, Qt::Key_Escape); }), "");
    EXPECT_EQ(elige(ventana, 0, lineas, [&](forms::ListBox&) { ventana.close(); }), "");
    EXPECT_EQ(elige(ventana, 1, {}, [](forms::ListBox& l) { QTest::keyClick(&l, Qt::Key_Return); }), "");

    // Both lists are empty after each use, and only the list of the order asked is shown.
    elige(ventana, 1, lineas, [](forms::ListBox& l) {
        EXPECT_TRUE(l.isVisible());
        QTest::keyClick(&l, Qt::Key_Return);
    });
    EXPECT_EQ(ventana.get<forms::ListBox>("List1", 0).ListCount(), 0);
    EXPECT_EQ(ventana.get<forms::ListBox>("List1", 1).ListCount(), 0);
    EXPECT_FALSE(ventana.control("List1", 0).Visible());
}

// The list opens over the middle of the window that asked for it, not in the corner of the screen.
TEST(Form1Test, OpensCentredOnTheWindowThatAsks) {
    forms::Ventana llamante(QStringLiteral("Llamante"));
    llamante.Move(1500, 1200, 9600, 7200);
    llamante.Show();
    Form1 ventana;
    QPoint centro;
    elige(ventana, 0, lineas, [&](forms::ListBox&) { centro = ventana.frameGeometry().center(); });
    EXPECT_LE((centro - llamante.frameGeometry().center()).manhattanLength(), 1);
}

// The program's one list is hidden between uses: it keeps the size the user gave it and its caption. Its
// close box discards it, and the next use takes a new one of the standard size.
TEST(Form1Test, TheProgramsListKeepsItsSizeAndCaptionUntilItsCloseBox) {
    Form1& lista = listaEmergente();
    EXPECT_EQ(elige(lista, 0, lineas,
                    [&](forms::ListBox& l) {
                        lista.Move(lista.Left(), lista.Top(), 9000, 4995);
                        QTest::keyClick(&l, Qt::Key_Return);
                    }),
              lineas[0]);
    EXPECT_FALSE(lista.isVisible());
    EXPECT_EQ(&listaEmergente(), &lista);
    EXPECT_EQ(lista.Caption(), "Consulta de Delegaciones");
    EXPECT_EQ(lista.Width(), 9000);
    EXPECT_EQ(lista.Height(), 4995);

    int ancho = 0;
    EXPECT_EQ(elige(lista, 1, lineas,
                    [&](forms::ListBox& l) {
                        ancho = lista.Width();
                        QTest::keyClick(&l, Qt::Key_Escape);
                    }),
              "");
    EXPECT_EQ(ancho, 9000) << "shown again at the size it was given";

    elige(lista, 0, lineas, [&](forms::ListBox&) { lista.close(); });
    Form1& nueva = listaEmergente();
    const Form1 estandar;
    EXPECT_EQ(nueva.Width(), estandar.Width());
    EXPECT_EQ(nueva.Height(), estandar.Height());
    EXPECT_TRUE(nueva.Caption().isEmpty());
}

} // namespace
} // namespace settings
