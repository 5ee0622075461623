#pragma once

#include "general/core/fechas_nomina.h"

#include "platform/forms/flex_grid.h"
#include "platform/runtime/variant.h"

#include <functional>

// The family grids of the employee window: the children grid Grid1(0) and the ascendants grid Grid1(1), ten
// rows each under a heading row, column 1 holding the row labels. The user moves between cells and types
// single keys, which the grid turns into the cell's text; no editor opens.
namespace obrant {

// Headings, row labels, widths and alignments of both grids; no data cell is written. InicializaGrids too.
void FormateaGrids(forms::FlexGrid& hijos, forms::FlexGrid& ascendientes);

// The heading of a column of a family grid (empty for the label columns).
QString TituloColumnaRejilla(bool esHijos, int columna);
// A key typed in a grid, on its current cell: the year of birth takes up to four digits, "counts in full"
// S or N, a disability grade 0 to 2, a living-together count 1 to 9; a new year or count sets the row's
// grade to "0". The first key a cell takes after it was entered replaces what it showed; a character it
// cannot take sounds and changes nothing. Enter in the children grid goes from the year to "counts in full", and from a grade to the
// next row's "counts in full" or, on the last row, out of the grid (`saleDeRejilla`). The key goes no
// further.
void TeclaEnRejilla(forms::FlexGrid& rejilla, bool esHijos, int& keyAscii,
                    const std::function<void()>& saleDeRejilla);
// A key released in a grid: Delete empties the current cell, Backspace takes its last character off; what is
// typed next goes on after what is left.
void SueltaTeclaEnRejilla(forms::FlexGrid& rejilla, int keyCode);
// The grid entered, or a new current cell: the cell is entered (its text is replaced by the first key it
// takes), and one on a row label moves to the row's first data cell.
void CambiaCeldaRejilla(forms::FlexGrid& rejilla);
// Each year of birth of one or two digits in the children grid takes its century, the one that puts the
// birth on or before `tope`, so that the child's age is the one the user meant. Run as a cell is
// left, the grid is, and before the grid is read.
void CompletaAniosHijos(forms::FlexGrid& hijos, const general::TopeNacimiento& tope);

} // namespace obrant
