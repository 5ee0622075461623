/*
 * Helpers common to the listing grid windows, written as free functions that work on the window,
 * grid and data control passed in and keep no state. An opener sets columns with setGridColumns,
 * may stretch one with widenColumn, and gridColumns later reads the result back for the print.
 */
#include "lookup/core/listing_grid.h"

#include "platform/dao/engine.h"
#include "platform/forms/data_control.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/ventana.h"

#include <algorithm>

namespace lookup {

void prepareListingWindow(forms::Ventana& window, forms::DataGrid& grid, forms::Data& data) {
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.SetBorderStyle(4); // a fixed tool window
    window.SetBackColor(0x00C0C0C0);
    // Without key preview the window would not receive the keys before its controls, and
    // listingKeyPress depends on that.
    window.SetKeyPreview(true);
    grid.SetDataSource(data);
}

void listingKeyPress(forms::Ventana& window, int& keyAscii, const std::function<void()>& exit) {
    // Enter and Escape are tested before the grid, so they also work while the grid has the focus.
    if (keyAscii == forms::vbKeyReturn) {
        keyAscii = 0;
        window.tabToNext(false);
    } else if (keyAscii == forms::vbKeyEscape) {
        keyAscii = 0;
        exit();
    } else if (window.ActiveControl() == &window.control(QStringLiteral("DBGrid1"))) {
        keyAscii = 0; // the grid shows the rows; nothing is typed into it
    }
}

void orderListing(forms::Data& data, const QString& index) {
    if (!data.Recordset()) return;
    data.rows().setIndex(index);
    dao::DBEngine::Idle();
}

// Grid columns beyond the end of the list keep their settings.
void setGridColumns(forms::DataGrid& grid, const std::vector<ListingColumn>& columns) {
    for (int i = 0; i < int(columns.size()); ++i) {
        grid.SetColumnWidth(i, columns[i].widthTwips);
        grid.SetColumnCaption(i, columns[i].caption);
        grid.SetColumnAlignment(i, columns[i].alignment);
    }
}

void widenColumn(forms::DataGrid& grid, int column) {
    // A wide sum: many wide columns overflow a 16-bit count of twips.
    qint64 others = 0;
    for (int i = 0; i < grid.ColumnCount(); ++i)
        if (i != column) others += grid.ColumnWidth(i);
    // In a grid 9000 wide whose other columns take 3500 the column gets 5500; if they take 10000
    // it gets 0.
    grid.SetColumnWidth(column, int(std::max<qint64>(0, grid.Width() - others)));
}

std::vector<ListingColumn> gridColumns(const forms::DataGrid& grid) {
    std::vector<ListingColumn> columns;
    // Captions matter to the print, which stops at the first column without one.
    for (int i = 0; i < grid.ColumnCount(); ++i)
        columns.push_back({grid.ColumnCaption(i), grid.ColumnWidth(i), grid.ColumnAlignment(i)});
    return columns;
}

bool askNewSheet() {
    // The print asks this before the header of a loose sheet, and false ends the listing there.
    return forms::MsgBox(QStringLiteral("Introduzca nueva hoja"), forms::vbExclamation + forms::vbOKCancel,
                         QStringLiteral("Impresión hojas sueltas")) != forms::vbCancel;
}

} // namespace lookup
