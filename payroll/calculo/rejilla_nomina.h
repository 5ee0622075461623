#pragma once

#include <QString>
#include <array>

namespace rendak {

// What the calculation asks of the on-screen payslip viewer's grid, in the grid's own terms; the viewer
// implements it over its flexible grid. Sizes are twips; alignments are the grid's codes (1 left and
// vertically centred, 2 left and bottom).
class RejillaNomina {
public:
    virtual ~RejillaNomina() = default;
    virtual void SetRowHeight(int fila, int twips) = 0;
    virtual void SetRow(int fila) = 0;
    virtual void SetCol(int columna) = 0;
    virtual void SetColWidth(int columna, int twips) = 0;
    virtual void SetColAlignment(int columna, int alineacion) = 0;
    // The text of the current cell.
    virtual void SetText(const QString& texto) = 0;
    virtual void SetRows(int filas) = 0;
    virtual void Refresh() = 0;
};

// One column of the payslip grid's header row.
struct ColumnaRejillaNomina {
    const char16_t* cabecera; // with its blanks
    int ancho;
    int alineacion;
};

// The five columns: units, unit price, concept, accruals, deductions.
inline constexpr std::array<ColumnaRejillaNomina, 5> kColumnasRejillaNomina = {{
    {u" CUANTÍA ", 870, 2},
    {u" PRECIO ", 1000, 2},
    {u"  CONCEPTO  ", 4430, 1},
    {u"DEVENGOS", 950, 2},
    {u"DEDUCCIONES", 1250, 2},
}};

// Rows of the grid: the header row and one for each payslip line below it.
inline constexpr int kFilasRejillaNomina = 200;

// Lays out the header row (200 twips high) with the five columns, in column order, and gives the grid its
// 200 rows.
void PreparaRejillaNomina(RejillaNomina& rejilla);

} // namespace rendak
