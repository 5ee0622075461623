/*
 * Keeps the settings and position of a printout, in twips, and turns Print and Line calls into
 * drawing on a Job. The job is started and its pages begun only when output() is called to draw,
 * so NewPage() just closes the open page or counts a blank one. printText() leaves the width of
 * its text pending in advance_, and across() adds it when the position is next needed. EndDoc(),
 * KillDoc() and a change of device take the job out through detachDocument(), which starts the
 * count and position afresh.
 */
#include "printer.h"
#include "printer_list.h"

#include "platform/runtime/error.h"

#include <algorithm>
#include <cmath>

namespace printer {
namespace {

constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPropertyIndex = 381;
constexpr int ColumnsPerZone = 14;

} // namespace

Printer::Printer() : Printer(defaultPrinter()) {}

// The device must not be null, as reset() reads its fonts and default setup.
Printer::Printer(DevicePtr device) : device_(std::move(device)) {
    reset();
}

Printer::~Printer() {
    // finish() can raise, and an exception leaving a destructor would end the program.
    try {
        closeDocument();
    } catch (const rt::Error&) {
        // Nothing to tell at destruction; the output is lost as the device refused it.
    }
}

void Printer::setDevice(DevicePtr device) {
    // A device of the same name counts as the same one: the open document and the settings stay.
    if (device == device_ || device->deviceName() == device_->deviceName()) return;
    // Done while the old device is still set; if finishing raises, that device and its settings
    // remain.
    closeDocument();
    device_ = std::move(device);
    reset();
}

void Printer::reset() {
    fonts_ = device_->fonts();
    setup_ = device_->defaultSetup();
    scaleMode_ = ScaleTwips;
    font_ = printer::Font{};
    detachDocument();
}

QString Printer::Fonts(int index) const {
    if (index < 0 || index >= fonts_.size()) rt::raise(InvalidPropertyIndex);
    return fonts_.at(index);
}

void Printer::setPrintQuality(int quality) {
    if (quality == 0 || quality < QualityHigh) rt::raise(InvalidPropertyValue);
    setup_.printQuality = quality;
}

void Printer::setOrientation(int orientation) {
    if (orientation != Portrait && orientation != Landscape) rt::raise(InvalidPropertyValue);
    setup_.orientation = orientation;
}

void Printer::setPaperSize(int paperSize) {
    int width = 0;
    int height = 0;
    if (!standardPaperTwips(paperSize, width, height)) rt::raise(InvalidPropertyValue);
    setup_.paperSize = paperSize;
    setup_.paperWidth = width;
    setup_.paperHeight = height;
}

// Orientation and print quality keep their values.
void Printer::setDevicePaper() {
    const PageSetup sheet = device_->defaultSetup();
    setup_.paperSize = sheet.paperSize;
    setup_.paperWidth = sheet.paperWidth;
    setup_.paperHeight = sheet.paperHeight;
}

int Printer::Width() const {
    return qRound(setup_.pageSizeTwips().width());
}

int Printer::Height() const {
    return qRound(setup_.pageSizeTwips().height());
}

// In landscape the width is the portrait sheet's height: on turned A4 this replaces 16838, not
// 11906.
void Printer::setWidth(int twips) {
    if (twips <= 0) rt::raise(InvalidPropertyValue);
    (setup_.orientation == Landscape ? setup_.paperHeight : setup_.paperWidth) = twips;
    setup_.paperSize = PaperUser;
}

void Printer::setHeight(int twips) {
    if (twips <= 0) rt::raise(InvalidPropertyValue);
    (setup_.orientation == Landscape ? setup_.paperWidth : setup_.paperHeight) = twips;
    setup_.paperSize = PaperUser;
}

double Printer::twipsPerUnit() const {
    switch (scaleMode_) {
    case ScalePoints:
        return 20;
    case ScaleInches:
        return 1440;
    case ScaleMillimetres:
        return 1440 / 25.4;
    case ScaleCentimetres:
        return 1440 / 2.54;
    default:
        return 1;
    }
}

void Printer::setScaleMode(int mode) {
    static constexpr int supported[] = {ScaleTwips, ScalePoints, ScaleInches, ScaleMillimetres,
                                        ScaleCentimetres};
    if (std::find(std::begin(supported), std::end(supported), mode) == std::end(supported))
        rt::raise(InvalidPropertyValue);
    scaleMode_ = mode;
}

QRectF Printer::printableArea() const {
    return device_->printableArea(setup_);
}

float Printer::ScaleWidth() const {
    return float(printableArea().width() / twipsPerUnit());
}

float Printer::ScaleHeight() const {
    return float(printableArea().height() / twipsPerUnit());
}

// Measures the pending text with the font it was printed in, so a font changed since does not
// shift the position.
double Printer::across() const {
    if (advance_) {
        x_ += textWidthTwips(advance_->first, advance_->second);
        advance_.reset();
    }
    return x_;
}

void Printer::setAcross(double twips) {
    x_ = twips;
    advance_.reset();
}

float Printer::CurrentX() const {
    return float(across() / twipsPerUnit());
}

void Printer::setCurrentX(float x) {
    setAcross(double(x) * twipsPerUnit());
}

float Printer::CurrentY() const {
    return float(y_ / twipsPerUnit());
}

void Printer::setCurrentY(float y) {
    y_ = double(y) * twipsPerUnit();
}

void Printer::setFontSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) rt::raise(InvalidPropertyValue);
    font_.size = size;
}

float Printer::TextWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, textWidthTwips(font_, line));
    return float(widest / twipsPerUnit());
}

float Printer::TextHeight(const QString& text) const {
    return float(lineHeightTwips(font_) * double(text.count('\n') + 1) / twipsPerUnit());
}

Job& Printer::output() {
    if (!job_) job_ = device_->startJob();
    if (!pageOpen_) {
        // Two NewPage() calls before any drawing give two blank pages ahead of the drawn one, with
        // the setup in force now. Blank pages after the last drawing are not begun.
        for (; blankPages_ > 0; --blankPages_) job_->beginPage(setup_);
        job_->beginPage(setup_);
        pageOpen_ = true;
    }
    return *job_;
}

void Printer::newLine() {
    setAcross(0);
    y_ += lineHeightTwips(font_);
}

void Printer::printText(const QString& text) {
    const double lineHeight = lineHeightTwips(font_);
    // At the top of a page even a line too tall for it is printed, as a new page would give no
    // more room. The column is saved because NewPage() returns it to 0.
    if (y_ > 0 && y_ + lineHeight > printableArea().height()) {
        const double x = across();
        NewPage();
        setAcross(x);
    }
    if (text.isEmpty()) return;
    output().drawText(QPointF(across(), y_), font_, text);
    // across() has just added any earlier text, so replacing advance_ loses no width.
    advance_.emplace(font_, text);
}

void Printer::Print(std::initializer_list<PrintItem> items) {
    bool lineOpen = false;
    for (const PrintItem& item : items) {
        lineOpen = false;
        if (const auto* text = std::get_if<QString>(&item.value())) {
            printText(*text);
        } else if (const auto* tab = std::get_if<Tab>(&item.value())) {
            // Tab(5) stands four character widths from the left edge; columns below 1 count as 1.
            const double column = (std::max(tab->column, 1) - 1) * averageCharWidthTwips(font_);
            // Half a twip of tolerance, so that rounding does not push a position already on the
            // column to the next line.
            if (across() > column + 0.5) newLine();
            setAcross(column);
        } else if (std::get<Separator>(item.value()) == Separator::Zone) {
            const double zone = ColumnsPerZone * averageCharWidthTwips(font_);
            // With zones of 1400 twips, 1500 moves to 2800, and so does exactly 1400. The 1e-9
            // stops a quotient a hair under a whole number from choosing the zone start already
            // reached.
            setAcross((std::floor(across() / zone + 1e-9) + 1) * zone);
            lineOpen = true;
        } else {
            lineOpen = true;
        }
    }
    // A text or Tab in last place closes the line, and so does an empty list.
    if (!lineOpen) newLine();
}

void Printer::Line(float x1, float y1, float x2, float y2, LineShape shape) {
    const double k = twipsPerUnit();
    const QPointF from(double(x1) * k, double(y1) * k);
    const QPointF to(double(x2) * k, double(y2) * k);
    output().drawLine(from, to, shape);
    setAcross(to.x());
    y_ = to.y();
}

void Printer::NewPage() {
    if (pageOpen_)
        pageOpen_ = false;
    else
        ++blankPages_;
    ++page_;
    setAcross(0);
    y_ = 0;
}

// Clears the state before the caller finishes or aborts the job, so an error raised there leaves
// the printer ready for a new document.
std::unique_ptr<Job> Printer::detachDocument() {
    pageOpen_ = false;
    blankPages_ = 0;
    page_ = 1;
    setAcross(0);
    y_ = 0;
    return std::move(job_);
}

bool Printer::closeDocument() {
    std::unique_ptr<Job> job = detachDocument();
    // Nothing was drawn, so no job was started and there is no document to end.
    if (!job) return false;
    job->finish();
    return true;
}

bool Printer::EndDoc() {
    return closeDocument();
}

void Printer::KillDoc() {
    if (std::unique_ptr<Job> job = detachDocument()) job->abort();
}

} // namespace printer
