#include "lookup/core/listing_print.h"

#include "platform/runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace lookup {
namespace {

constexpr double kLineMm = 4.233333334; // six lines to the inch
constexpr double kTwipsPerMm = 56.71;
constexpr int kPageWidthMm = 203;
constexpr int kDefaultLines = 72;
// The header takes up to five lines and the footer stands five lines above the foot of the page.
constexpr int kFewestLines = 11;
// The footer's page number starts this far from the right edge of the page.
constexpr int kFooterFromRightMm = 23;
// A file is printed on A4 sheets with this margin all round.
constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;
constexpr double kFileMarginMm = 10;
// Right-aligned texts end this far before their column's right edge.
constexpr double kRightAlignedGapMm = 2;

// The sheet a listing is printed on: the printer's continuous paper, 203 mm wide and as long as the lines
// of the general data make it; or, for a file, an A4 sheet with margins, turned and its print made smaller
// when the columns need it to keep them all.
struct Sheet {
    int lines = 0;
    int orientation = printer::Portrait;
    bool a4 = false;
    double leftMm = 0;
    double topMm = 0;
    double widthMm = kPageWidthMm; // where the print may reach, from the left margin
    double scale = 1;              // of the fonts and the columns
};

// The width the columns take on paper.
double columnsWidthMm(const std::vector<double>& widthsMm) {
    double width = 0;
    for (const double w : widthsMm) width += std::floor(w);
    return width;
}

Sheet sheetFor(const std::vector<double>& widthsMm, const ListingPrintSettings& settings) {
    Sheet sheet;
    if (!settings.device || !settings.device->writesFile()) {
        sheet.lines = linesPerPage(settings.linesPerPage);
        return sheet;
    }
    sheet.a4 = true;
    sheet.leftMm = sheet.topMm = kFileMarginMm;
    const double needed = columnsWidthMm(widthsMm);
    const double portrait = kA4WidthMm - 2 * kFileMarginMm;
    const bool landscape = needed > portrait;
    sheet.orientation = landscape ? printer::Landscape : printer::Portrait;
    sheet.widthMm = landscape ? kA4HeightMm - 2 * kFileMarginMm : portrait;
    sheet.scale = needed > sheet.widthMm ? sheet.widthMm / needed : 1;
    const double height = (landscape ? kA4WidthMm : kA4HeightMm) - 2 * kFileMarginMm;
    sheet.lines = static_cast<int>(std::floor(height / kLineMm));
    return sheet;
}

class ListingPrint {
public:
    ListingPrint(printer::Printer& target, const ListingLayout& layout, const ListingPrintSettings& settings)
        : out_(target), layout_(layout), settings_(settings) {}

    void run(ListingRows& rows) {
        out_.setDevice(settings_.device);
        useFont(8);
        measureColumns(rows);
        sheet_ = sheetFor(widthsMm_, settings_);
        lines_ = sheet_.lines;
        out_.setPrintQuality(printer::QualityDraft);
        out_.setOrientation(sheet_.orientation);
        if (sheet_.a4) {
            out_.setPaperSize(printer::PaperA4);
        } else if (!settings_.keepPaperSize) {
            const int pageHeightMm = static_cast<int>(std::lround(lines_ * kLineMm));
            out_.setHeight(static_cast<int>(std::lround(pageHeightMm * kTwipsPerMm)));
            out_.setWidth(static_cast<int>(std::lround(kPageWidthMm * kTwipsPerMm)));
        }
        useFont(8);
        if (rows.isEmpty()) return;
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext()) {
            if (line_ == 0 && !Cabecera()) break;
            Impresion(rows);
            if (++line_ == lines_ - 5) Pie();
        }
        if (line_ > 0) Pie();
        out_.EndDoc();
    }

private:
    // The columns' widths on paper: a figure (a right-aligned or centred column) whose caption or widest text
    // does not fit its grid width widens its column to hold it, so that no figure runs into its neighbour;
    // left-aligned texts are cut to their column.
    void measureColumns(ListingRows& rows) {
        widthsMm_.clear();
        for (int i = 0; i < printedColumns(); ++i) widthsMm_.push_back(layout_.columns[i].widthTwips / 47.0);
        std::vector<double> needed(widthsMm_.size(), 0);
        const auto fit = [&](int i, const QString& text) {
            if (layout_.columns[i].alignment != 0)
                needed[i] = std::max(needed[i], out_.TextWidth(text) + kRightAlignedGapMm);
        };
        for (int i = 0; i < int(widthsMm_.size()); ++i) fit(i, layout_.columns[i].caption);
        if (!rows.isEmpty())
            for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
                for (int i = 0; i < int(widthsMm_.size()); ++i) fit(i, rows.text(i));
        for (std::size_t i = 0; i < widthsMm_.size(); ++i)
            if (needed[i] > widthsMm_[i]) widthsMm_[i] = std::ceil(needed[i]);
    }

    void useFont(float size) {
        out_.setFont(printer::Font{settings_.fontName, static_cast<float>(size * sheet_.scale)});
        out_.setScaleMode(printer::ScaleMillimetres);
    }

    void printAt(double x, int line, const QString& text) {
        out_.setCurrentX(static_cast<float>(sheet_.leftMm + x));
        out_.setCurrentY(static_cast<float>(sheet_.topMm + line * kLineMm));
        out_.Print({text});
    }

    // Where a text of printed width `textMm` starts in column `i` that begins at `start`, in the column's
    // widths on paper (made smaller with the print).
    double placed(int i, double start, double textMm) const {
        const ListingColumn& column = layout_.columns[i];
        const double widthMm = widthsMm_[i] * sheet_.scale;
        switch (column.alignment) {
        case 1:
            return start + std::floor(widthMm - textMm - kRightAlignedGapMm * sheet_.scale);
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

    // The page header: false when the user gives up the new sheet.
    bool Cabecera() {
        // A file has no sheet to put in.
        if (!sheet_.a4 && settings_.looseSheets && settings_.askNewSheet && !settings_.askNewSheet())
            return false;
        line_ = 0;
        useFont(10);
        printAt(0, line_, layout_.title);
        if (layout_.subtitle) printAt(0, ++line_, *layout_.subtitle);
        line_ += 2;
        useFont(8);
        starts_.assign(printedColumns(), 0);
        double edge = 0;
        for (int i = 0; i < int(starts_.size()); ++i) {
            const ListingColumn& column = layout_.columns[i];
            printAt(placed(i, edge, out_.TextWidth(column.caption)), line_, column.caption);
            starts_[i] = edge;
            edge += std::floor(widthsMm_[i]) * sheet_.scale;
        }
        line_ += 2;
        return true;
    }

    // One row at the current line.
    void Impresion(ListingRows& rows) {
        useFont(8);
        for (int i = 0; i < int(starts_.size()); ++i) {
            const ListingColumn& column = layout_.columns[i];
            QString text = rows.text(i);
            if (column.alignment == 0)
                while (!text.isEmpty() && out_.TextWidth(text) > column.widthTwips / 48.0 * sheet_.scale)
                    text.chop(1);
            printAt(placed(i, starts_[i], out_.TextWidth(text)), line_, text);
        }
    }

    // The page footer, and a new page.
    void Pie() {
        useFont(9);
        ++page_;
        printAt(sheet_.widthMm - kFooterFromRightMm, lines_ - 4, QStringLiteral("Página %1").arg(page_));
        out_.NewPage();
        line_ = 0;
    }

    printer::Printer& out_;
    const ListingLayout& layout_;
    const ListingPrintSettings& settings_;
    std::vector<double> widthsMm_; // of the printed columns, before the print is made smaller
    Sheet sheet_;
    int lines_ = 0;
    int line_ = 0;
    int page_ = 0;
    std::vector<double> starts_;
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
