#pragma once

#include "lookup/core/listing_print.h"

#include <QString>
#include <functional>
#include <vector>

namespace forms {
class Data;
class DataGrid;
class Ventana;
} // namespace forms

// What the listing grid windows share: their frame and keys, their two orders, the columns an opener lays
// out, the layout their print reads back, and the new-sheet prompt of the loose-sheet print.
namespace lookup {

// The two orders of the listing tables: by code (campo1), and by name then code (campo0, campo1).
inline const QString kOrderByCode = QStringLiteral("ICampo1");
inline const QString kOrderByName = QStringLiteral("ICampo0_1");

// A fixed tool window without a caption of its own, light grey, with key preview, its grid showing the rows
// of its data control.
void prepareListingWindow(forms::Ventana& window, forms::DataGrid& grid, forms::Data& data);
// The window's key preview: Enter moves to the next control, Escape runs `exit`, and nothing is typed into
// the grid.
void listingKeyPress(forms::Ventana& window, int& keyAscii, const std::function<void()>& exit);
// Orders the rows of the data control by one of the two indexes; nothing while it shows none.
void orderListing(forms::Data& data, const QString& index);

// Widths, captions and alignments of the grid's columns from column 0.
void setGridColumns(forms::DataGrid& grid, const std::vector<ListingColumn>& columns);
// The column (0, unless told) takes what the grid's other columns leave of its width, never below 0.
void widenColumn(forms::DataGrid& grid, int column = 0);
// Every column of the grid as the print reads it.
std::vector<ListingColumn> gridColumns(const forms::DataGrid& grid);

// "Introduzca nueva hoja", titled "Impresión hojas sueltas", with OK and Cancel: false when cancelled.
bool askNewSheet();

} // namespace lookup
