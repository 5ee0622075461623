/*
 * Drives the key handling of the two family grids directly, with no window around them. The
 * fixture formats both grids before a test, and teclea places the current cell and sends
 * characters one by one through TeclaEnRejilla, counting the times the grid asks to be left. The
 * tests then read the cell texts and the current cell.
 */
#include "employees/ventanas/rejillas_familia.h"

#include "platform/forms/keys.h"

#include <gtest/gtest.h>

namespace obrant::prueba {
namespace {

class RejillasFamilia : public ::testing::Test {
protected:
    RejillasFamilia() { FormateaGrids(hijos, ascendientes); }

    // Keys typed into a grid's cell, one after another; the text of the cell the grid ends on.
    void teclea(forms::FlexGrid& g, int fila, int columna, const QString& teclas) {
        // Placing the cell this way does not call CambiaCeldaRejilla, so the cell is not marked
        // for replacement and the keys add to the text already there.
        g.SetRow(fila);
        g.SetCol(columna);
        for (const QChar c : teclas) {
            int tecla = c.unicode();
            // The handler sets the key to 0 through the reference, hence a variable of its own for
            // each character.
            TeclaEnRejilla(g, &g == &hijos, tecla, [this] { ++salidas; });
            EXPECT_EQ(tecla, 0) << "the key goes no further";
        }
    }

    forms::FlexGrid hijos{nullptr};
    forms::FlexGrid ascendientes{nullptr};
    int salidas = 0;
};

TEST_F(RejillasFamilia, TheSetUpWritesHeadingsAndLabelsOnly) {
    EXPECT_EQ(hijos.Rows(), 11);
    EXPECT_EQ(hijos.Cols(), 5);
    EXPECT_EQ(ascendientes.Cols(), 4);
    EXPECT_EQ(hijos.TextMatrix(0, 2), "Año Nacim.");
    EXPECT_EQ(hijos.TextMatrix(0, 4), "G.Minusvalia");
    EXPECT_EQ(ascendientes.TextMatrix(0, 3), "G.Minusvalía");
    EXPECT_EQ(hijos.TextMatrix(10, 1), "Hijo 10");
    EXPECT_EQ(ascendientes.TextMatrix(1, 1), "Ascendiente 1");
    for (int fila = 1; fila <= 10; ++fila) EXPECT_EQ(hijos.TextMatrix(fila, 2), "");
}

TEST_F(RejillasFamilia, EachColumnTakesItsOwnKeys) {
    const struct {
        bool enHijos;
        int columna;
        const char* antes;
        const char* teclas;
        const char* despues;
        const char* grado; // the row's grade afterwards
    } casos[] = {
        {true, 2, "", "19851", "1985", "0"}, {true, 2, "", "19a8", "198", "0"}, {true, 3, "", "s", "S", "2"},
        {true, 3, "S", "x", "S", "2"},       {true, 4, "", "3", "", ""},        {true, 4, "1", "2", "2", "2"},
        {false, 2, "", "0", "", "2"},        {false, 2, "", "3", "3", "0"},     {false, 3, "", "2", "2", "2"},
        {false, 3, "1", "9", "1", "1"},
    };
    // In the year column "19851" stops at 1985, since a fifth digit would pass 9999, and "19a8"
    // gives 198 because the letter is skipped.
    for (const auto& c : casos) {
        forms::FlexGrid& g = c.enHijos ? hijos : ascendientes;
        const int grado = c.enHijos ? 4 : 3;
        // The grade starts at "2" so that a reset to "0" shows, and a refused key must leave it at
        // "2". It is written before the cell's own text because in some cases that cell is the
        // grade, and `antes` has to win.
        g.SetTextMatrix(4, grado, QStringLiteral("2"));
        g.SetTextMatrix(4, c.columna, QString::fromLatin1(c.antes));
        teclea(g, 4, c.columna, QString::fromLatin1(c.teclas));
        EXPECT_EQ(g.TextMatrix(4, c.columna), c.despues) << c.columna << " " << c.teclas;
        if (c.columna != grado) {
            EXPECT_EQ(g.TextMatrix(4, grado), c.grado) << c.columna << " " << c.teclas;
        }
    }
}

TEST_F(RejillasFamilia, EnterMovesThroughTheChildrenAndOutOfTheGrid) {
    teclea(hijos, 4, 2, "\r");
    EXPECT_EQ(std::pair(hijos.Row(), hijos.Col()), std::pair(4, 3));
    // From the grade Enter skips the next row's year and lands on column 3; on row 10 there is no
    // next row, so the grid is left instead.
    teclea(hijos, 4, 4, "\r");
    EXPECT_EQ(std::pair(hijos.Row(), hijos.Col()), std::pair(5, 3));
    teclea(hijos, 10, 4, "\r");
    EXPECT_EQ(salidas, 1);
    teclea(ascendientes, 4, 2, "\r");
    EXPECT_EQ(std::pair(ascendientes.Row(), ascendientes.Col()), std::pair(4, 2))
        << "Enter does nothing there";
}

TEST_F(RejillasFamilia, DeleteEmptiesACellBackspaceTakesItsLastCharacterAndLabelsMoveToTheData) {
    hijos.SetTextMatrix(2, 2, "1985");
    hijos.SetRow(2);
    hijos.SetCol(2);
    SueltaTeclaEnRejilla(hijos, forms::vbKeyBack);
    EXPECT_EQ(hijos.TextMatrix(2, 2), "198");
    SueltaTeclaEnRejilla(hijos, forms::vbKeyDelete);
    // Backspace on a cell already emptied must leave it empty.
    SueltaTeclaEnRejilla(hijos, forms::vbKeyBack);
    EXPECT_EQ(hijos.TextMatrix(2, 2), "");
    hijos.SetCol(1);
    // The current cell moves from the label to column 2, so the Delete that follows acts on the
    // year and not on "Hijo 2".
    CambiaCeldaRejilla(hijos);
    EXPECT_EQ(hijos.Col(), 2);
    SueltaTeclaEnRejilla(hijos, forms::vbKeyDelete);
    EXPECT_EQ(hijos.TextMatrix(2, 1), "Hijo 2") << "labels stay";
}

} // namespace
} // namespace obrant::prueba
