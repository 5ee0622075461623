/*
 * Adds the marked lines of the concept matrix into the payslip totals, and lays out the header of
 * the payslip grid. A mark in columns 5 to 15 sends the line to the element four places lower,
 * accruals adding and deductions subtracting, while element 12 gathers the net of the lines that
 * count. The totals tests compare the whole set of filled elements, so an unexpected total fails
 * as surely as a missing one. The grid test replaces the real grid with a recorder and compares
 * what was done to it.
 */
#include "datos_calculo.h"
#include "payroll/calculo/rejilla_nomina.h"
#include "payroll/calculo/totales_nomina.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace rendak;

// A line of the concept matrix: row, kind, marked columns and the three amounts.
struct Linea {
    // Row and kind decide together whether the line counts: a deduction of row 120 does, but one
    // of row 160 and an accrual of row 230 do not.
    int fila;
    const char* clase;
    std::vector<int> marcas;
    // The amount for the payslip's days. When it is blank the line adds nothing, even if the two
    // amounts below are filled.
    const char* periodo;         // column 19
    // Taken by the PAG mark (column 14) and the VAC mark (column 15).
    const char* mes30 = "";      // column 21
    // Taken by the ENF and ACC marks (columns 12 and 13).
    const char* mesNatural = ""; // column 23
};

void pon(EstadoCalculo& estado, const Linea& l) {
    auto& m = estado.MatrizConceptos;
    m(l.fila, 1) = QString::number(l.fila);
    m(l.fila, 4) = QString(l.clase);
    for (const int marca : l.marcas) m(l.fila, marca) = QStringLiteral("X");
    m(l.fila, 19) = QString(l.periodo);
    m(l.fila, 21) = QString(l.mes30);
    m(l.fila, 23) = QString(l.mesNatural);
}

// Blank elements are left out of the map, so comparing it also proves that the elements not listed
// are blank.
std::map<int, QString> totales(const EstadoCalculo& estado) {
    std::map<int, QString> t;
    for (int k = 0; k <= 12; ++k)
        if (!celdaVacia(estado.TotalesNomina(k))) t[k] = estado.TotalesNomina(k).toString();
    return t;
}

TEST(CalculaTotalesNomina, EachMarkAddsItsAmountColumn) {
    const struct {
        const char* nombre;
        std::vector<Linea> lineas;
        std::map<int, QString> esperado;
    } casos[] = {
        {"accrual marked CC, HA, PAG: PAG takes the 30-day month",
         {{10, "A", {5, 11, 14}, "1000,00", "1200,00"}},
         {{1, "1000,00"}, {7, "1000,00"}, {10, "1200,00"}, {12, "1000,00"}}},
        {"ENF and ACC take the natural-days month, VAC the 30-day month",
         {{11, "A", {12, 13, 15}, "100,00", "300,00", "310,00"}},
         {{8, "310,00"}, {9, "310,00"}, {11, "300,00"}, {12, "100,00"}}},
        {"a deduction of row 120 subtracts",
         {{10, "A", {11}, "1000,00"}, {120, "D", {11}, "50,00"}},
         {{7, "950,00"}, {12, "950,00"}}},
        {"a deduction of row 160 enters no total",
         {{10, "A", {11}, "1000,00"}, {160, "D", {11}, "50,00"}},
         {{7, "1000,00"}, {12, "1000,00"}}},
        {"no amount for the payslip's days: nothing, whatever the other columns",
         {{10, "A", {5, 14}, "", "1200,00", "1240,00"}},
         {}},
        {"an accrual of row 230 is ignored", {{230, "A", {5}, "10,00"}}, {}},
        {"a kind other than A or D enters no total", {{10, "X", {5}, "10,00"}}, {}},
        {"HE, HNE, DE, FGS and FP each their own element",
         {{1, "A", {6, 7, 8, 9, 10}, "10,10"}, {2, "D", {6}, "0,20"}},
         {{2, "9,90"}, {3, "10,10"}, {4, "10,10"}, {5, "10,10"}, {6, "10,10"}, {12, "9,90"}}},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado = datos_calculo::estado("E", "05", "02");
        // The calculation must clear this first: no case leads to 999,00, so a leftover would
        // appear in the map as an extra or wrong element 3.
        estado.TotalesNomina(3) = QStringLiteral("999,00"); // a previous payslip's
        for (const Linea& l : c.lineas) pon(estado, l);
        CalculaTotalesNomina(estado);
        EXPECT_EQ(totales(estado), c.esperado) << c.nombre;
    }
}

TEST(CalculaTotalesNomina, PesetasHaveNoDecimals) {
    EstadoCalculo estado = datos_calculo::estado("P", "05", "02");
    pon(estado, {10, "A", {5}, "100000"});
    pon(estado, {20, "D", {5}, "100000"});
    pon(estado, {30, "A", {11}, "1500"});
    CalculaTotalesNomina(estado);
    // Element 1 is missing because 100000 - 100000 = 0 is stored as blank; element 12 keeps the
    // 1500 of row 30.
    EXPECT_EQ(totales(estado), (std::map<int, QString>{{7, "1500"}, {12, "1500"}}));
}

// Records what the header layout does to the grid.
class RejillaGrabada : public RejillaNomina {
public:
    // The parameter hides the member of the same name, so setting a height does not move the
    // current cell.
    void SetRowHeight(int fila, int twips) override { alto[fila] = twips; }
    void SetRow(int f) override { fila = f; }
    void SetCol(int c) override { columna = c; }
    void SetColWidth(int c, int twips) override { ancho[c] = twips; }
    void SetColAlignment(int c, int a) override { alineacion[c] = a; }
    // The text goes to the current cell, so the row and column must be set before it. Until then
    // both are -1, and such a text would fail the comparison.
    void SetText(const QString& t) override { texto[{fila, columna}] = t; }
    void SetRows(int f) override { filas = f; }
    // A repaint before the rows are set adds 100 instead of 1, so a final count of 1 proves both
    // that there was a single repaint and that it came after SetRows.
    void Refresh() override { refrescos += filas > 0 ? 1 : 100; }

    int fila = -1;
    int columna = -1;
    int filas = 0;
    int refrescos = 0;
    std::map<int, int> alto, ancho, alineacion;
    std::map<std::pair<int, int>, QString> texto;
};

TEST(PreparaRejillaNomina, HeaderRowWithTheFiveColumnsAndTwoHundredRows) {
    RejillaGrabada rejilla;
    PreparaRejillaNomina(rejilla);
    // Whole maps are compared here and below, so a height, width or alignment set on any other row
    // or column would fail too.
    EXPECT_EQ(rejilla.alto, (std::map<int, int>{{0, 200}}));
    EXPECT_EQ(rejilla.ancho, (std::map<int, int>{{0, 870}, {1, 1000}, {2, 4430}, {3, 950}, {4, 1250}}));
    EXPECT_EQ(rejilla.alineacion, (std::map<int, int>{{0, 2}, {1, 2}, {2, 1}, {3, 2}, {4, 2}}));
    const std::map<std::pair<int, int>, QString> cabecera = {{{0, 0}, QStringLiteral(" CUANTÍA ")},
                                                             {{0, 1}, QStringLiteral(" PRECIO ")},
                                                             {{0, 2}, QStringLiteral("  CONCEPTO  ")},
                                                             {{0, 3}, QStringLiteral("DEVENGOS")},
                                                             {{0, 4}, QStringLiteral("DEDUCCIONES")}};
    EXPECT_EQ(rejilla.texto, cabecera);
    EXPECT_EQ(rejilla.filas, 200);
    EXPECT_EQ(rejilla.refrescos, 1); // repainted once, after the rows are set
}

} // namespace
