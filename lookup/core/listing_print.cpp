#include "lookup/core/listing_print.h"

#include "platform/runtime/numbers.h"

#include <cmath>

namespace lookup {
namespace {

constexpr double kLineMm = 4.233333334; // six lines to the inch
constexpr double kTwipsPerMm = 56.71;
constexpr int kPageWidthMm = 203;
constexpr int kDefaultLines = 72;
// The header takes up to five lines and the footer stands five lines above the foot of the page.
constexpr int kFewestLines = 11;

class ListingPrint {
public:
    ListingPrint(printer::Printer& target, const ListingLayout& layout, const ListingPrintSettings& settings)
        : out_(target), layout_(layout), settings_(settings), lines_(linesPerPage(settings.linesPerPage)) {}

    void run(ListingRows& rows) {
        const int pageHeightMm = static_cast<int>(std::lround(lines_ * kLineMm));
        out_.setDevice(settings_.device);
        out_.setPrintQuality(printer::QualityDraft);
        out_.setOrientation(printer::Portrait);
        out_.setHeight(static_cast<int>(std::lround(pageHeightMm * kTwipsPerMm)));
        out_.setWidth(static_cast<int>(std::lround(kPageWidthMm * kTwipsPerMm)));
        useFont(8);
        if (rows.isEmpty()) return;
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext()) {
            if (line_ == 0 && !header()) break;
            printRow(rows);
            if (++line_ == lines_ - 5) footer();
        }
        if (line_ > 0) footer();
        out_.EndDoc();
    }

private:
    void useFont(float size) {
        out_.setFont(printer::Font{settings_.fontName, size});
        out_.setScaleMode(printer::ScaleMillimetres);
    }

    void printAt(double x, int line, const QString& text) {
        out_.setCurrentX(static_cast<float>(x));
        out_.setCurrentY(static_cast<float>(line * kLineMm));
        out_.Print({text});
    }

    // Where a text of printed width `textMm` starts in column `i` that begins at `start`.
    double placed(int i, int start, double textMm) const {
        const ListingColumn& column = layout_.columns[i];
        const double widthMm = column.widthTwips / 47.0;
        switch (column.alignment) {
        case 1:
            return start + std::floor(widthMm - textMm - 2);
        case 2:
            return start + std::floor((widthMm - textMm) / 2);
        default:
            return start;
        }
    }

    // Columns up to the first one without a caption.
    int printedColumns() const {
        int count = 0;
        while (count < int(layout_.columns.size()) && !layout_.columns[count].caption.isEmpty()) ++count;
        return count;
    }

    bool header() {
        if (settings_.looseSheets && settings_.askNewSheet && !settings_.askNewSheet()) return false;
        line_ = 0;
        useFont(10);
        printAt(0, line_, layout_.title);
        if (layout_.subtitle) printAt(0, ++line_, *layout_.subtitle);
        line_ += 2;
        useFont(8);
        starts_.assign(printedColumns(), 0);
        int edge = 0;
        for (int i = 0; i < int(starts_.size()); ++i) {
            const ListingColumn& column = layout_.columns[i];
            printAt(placed(i, edge, out_.TextWidth(column.caption)), line_, column.caption);
            starts_[i] = edge;
            edge += static_cast<int>(std::floor(column.widthTwips / 47.0));
        }
        line_ += 2;
        return true;
    }

    void printRow(ListingRows& rows) {
        useFont(8);
        for (int i = 0; i < int(starts_.size()); ++i) {
            const ListingColumn& column = layout_.columns[i];
            QString text = rows.text(i);
            if (column.alignment == 0)
                while (!text.isEmpty() && out_.TextWidth(text) > column.widthTwips / 48.0) text.chop(1);
            printAt(placed(i, starts_[i], out_.TextWidth(text)), line_, text);
        }
    }

    void footer() {
        useFont(9);
        ++page_;
        printAt(180, lines_ - 4, QStringLiteral("Página %1").arg(page_));
        out_.NewPage();
        line_ = 0;
    }

    printer::Printer& out_;
    const ListingLayout& layout_;
    const ListingPrintSettings& settings_;
    const int lines_;
    int line_ = 0;
    int page_ = 0;
    std::vector<int> starts_;
};

} // namespace

int linesPerPage(const QString& recordValue) {
    const double value = rt::Val(recordValue);
    return value >= kFewestLines && value <= 32767 ? static_cast<int>(value) : kDefaultLines;
}

void printListing(printer::Printer& target, const ListingLayout& layout, ListingRows& rows,
                  const ListingPrintSettings& settings) {
    ListingPrint(target, layout, settings).run(rows);
}

} // namespace lookup
