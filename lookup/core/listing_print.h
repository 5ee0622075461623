#pragma once

#include "platform/printer/printer.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace lookup {

// One column of the listing grid as the print reads it.
struct ListingColumn {
    QString caption;
    int widthTwips = 0;
    int alignment = 0; // 0 left, 1 right, 2 centre
};

// The rows of the listing in the order shown on screen.
class ListingRows {
public:
    virtual ~ListingRows() = default;
    virtual bool isEmpty() = 0;
    virtual void moveFirst() = 0;
    virtual bool atEnd() = 0;
    virtual void moveNext() = 0;
    // Field `field` of the current row; a Null gives the empty text.
    virtual QString text(int field) = 0;
};

struct ListingLayout {
    QString title;
    std::optional<QString> subtitle; // printed when the subtitle panel is shown
    std::vector<ListingColumn> columns;
};

struct ListingPrintSettings {
    printer::DevicePtr device;
    QString fontName;
    // The lines-per-page text of the general-data record ("66" or "72"), for a printer's continuous paper.
    QString linesPerPage;
    bool looseSheets = true;
    // Asked before every loose sheet; false cancels the print.
    std::function<bool()> askNewSheet;
    // The printer mode "3.10" of the general data: the printer's paper size is left as it is.
    bool keepPaperSize = false;
};

// Lines per page: the record's value, or 72 (what the settings window writes into a record never set
// up) when the value is blank or leaves no room for a header, a row and the footer.
int linesPerPage(const QString& recordValue);

// Prints the listing in millimetres, one line per row: the title, the subtitle and the column captions at
// the top of every page, "Página n" at the foot. Left-aligned texts are cut to their column; a figure (a
// right-aligned or centred column) wider than its column, caption or text, widens the column to hold it.
// Pages finished before a cancelled new-sheet prompt are sent; an empty listing prints nothing. On a device
// that writes a file the pages are A4 sheets with margins and no new sheet is asked for: turned to landscape
// when the columns are wider than the portrait sheet, and printed smaller, columns and fonts alike, when they
// are wider than the landscape one, so that every column stays on the page.
void printListing(printer::Printer& target, const ListingLayout& layout, ListingRows& rows,
                  const ListingPrintSettings& settings);

} // namespace lookup
