/*
 * Draws a job with one QPainter on a paged device, scaling twips to device units in each drawing
 * call. The first beginPage() sets the paper, runs the prepare step and starts the painter; later
 * ones ask the device for a new page. Drawing needs a page begun before it.
 */
#include "painter_job.h"

#include "platform/runtime/error.h"

#include <QFontMetricsF>
#include <QPageSize>

namespace printer {
namespace {

constexpr int PrinterError = 482;
constexpr double PenWidthTwips = 5; // about one dot of a 300 dpi printer

} // namespace

PainterJob::PainterJob(std::unique_ptr<QPagedPaintDevice> device, Prepare prepare, Discard discard)
    : device_(std::move(device)), prepare_(std::move(prepare)), discard_(std::move(discard)) {}

PainterJob::~PainterJob() {
    // Still active when neither finish() nor abort() ended the job.
    if (painter_.isActive()) painter_.end();
}

double PainterJob::scale() const {
    // 1 at 1440 dpi; at 300 dpi, 1440 twips become 300 units.
    return device_->logicalDpiX() / 1440.0;
}

void PainterJob::applySetup(const PageSetup& setup) {
    // Twenty twips make a point: A4 is 595.3 by 841.9. The size stays in portrait, as the
    // orientation set below turns it.
    const QPageSize size(QSizeF(setup.paperWidth / 20.0, setup.paperHeight / 20.0), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    device_->setPageSize(size);
    device_->setPageOrientation(setup.orientation == Landscape ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait);
}

void PainterJob::beginPage(const PageSetup& setup) {
    // Comes first because a page takes the layout set before it starts.
    applySetup(setup);
    if (!painter_.isActive()) {
        if (prepare_) prepare_(*device_, setup);
        if (!painter_.begin(device_.get())) rt::raise(PrinterError);
        return;
    }
    if (!device_->newPage()) rt::raise(PrinterError);
}

void PainterJob::drawText(QPointF topLeft, const Font& font, const QString& text) {
    if (font_ != font) {
        font_ = font;
        qfont_ = toQFont(font);
        ascent_ = QFontMetricsF(qfont_, device_.get()).ascent();
    }
    painter_.setFont(qfont_);
    painter_.setPen(Qt::black);
    // Qt places text by its baseline, hence the ascent added to the top.
    painter_.drawText(QPointF(topLeft.x() * scale(), topLeft.y() * scale() + ascent_), text);
}

void PainterJob::drawLine(QPointF from, QPointF to, LineShape shape) {
    const double k = scale();
    painter_.setPen(QPen(Qt::black, PenWidthTwips * k));
    // Normalized so that the corners may come in either order.
    const QRectF box = QRectF(from * k, to * k).normalized();
    switch (shape) {
    case LineShape::Segment:
        painter_.drawLine(from * k, to * k);
        break;
    case LineShape::Box:
        painter_.setBrush(Qt::NoBrush), painter_.drawRect(box);
        break;
    case LineShape::FilledBox:
        painter_.fillRect(box, Qt::black);
        break;
    }
}

void PainterJob::finish() {
    if (painter_.isActive() && !painter_.end()) rt::raise(PrinterError);
}

void PainterJob::abort() {
    // Called without a test, unlike prepare_, so a job needs a discard function.
    discard_(painter_);
}

} // namespace printer
