/*
 * Prints through Qt's QPrinter, turning the twips of a page set-up into points and back, 20 twips
 * to a point. Measuring the printable area uses a throwaway QPrinter, while a job hands its own
 * one to a PainterJob, together with a callback that sets the resolution and one that cancels.
 */
#include "system_printer.h"
#include "painter_job.h"

#include <QPrinter>
#include <algorithm>

namespace printer {
namespace {

void configure(QPrinter& printer, const PageSetup& setup) {
    // A Letter sheet of 12240 by 15840 twips becomes 612 by 792 points. ExactMatch keeps a custom
    // size close to a standard one from turning into it.
    printer.setPageSize(QPageSize(QSizeF(setup.paperWidth / 20.0, setup.paperHeight / 20.0), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
    printer.setPageOrientation(setup.orientation == Landscape ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
}

// Draft and low quality ask for the printer's lowest resolution, a positive quality for that resolution.
void applyQuality(QPrinter& printer, const QPrinterInfo& info, int quality) {
    const QList<int> resolutions = info.supportedResolutions();
    if (quality > 0)
        printer.setResolution(quality);
    else if ((quality == QualityDraft || quality == QualityLow) && !resolutions.isEmpty())
        printer.setResolution(*std::min_element(resolutions.begin(), resolutions.end()));
}

int paperCode(QPageSize::PageSizeId id) {
    switch (id) {
    case QPageSize::Letter:
        return PaperLetter;
    case QPageSize::Legal:
        return PaperLegal;
    case QPageSize::A3:
        return PaperA3;
    case QPageSize::A4:
        return PaperA4;
    case QPageSize::A5:
        return PaperA5;
    default:
        return PaperUser;
    }
}

} // namespace

SystemPrinter::SystemPrinter(QPrinterInfo info) : info_(std::move(info)) {}

PageSetup SystemPrinter::defaultSetup() const {
    PageSetup setup;
    const QPageSize size = info_.defaultPageSize();
    if (size.isValid()) {
        const QSizeF points = size.size(QPageSize::Point);
        setup.paperWidth = qRound(points.width() * 20);
        setup.paperHeight = qRound(points.height() * 20);
        // A size without a code here becomes PaperUser, while the width and height still describe
        // the real sheet.
        setup.paperSize = paperCode(size.id());
    }
    return setup;
}

QRectF SystemPrinter::printableArea(const PageSetup& setup) const {
    QPrinter printer(info_, QPrinter::HighResolution);
    configure(printer, setup);
    const QRectF points = printer.pageLayout().paintRect(QPageLayout::Point);
    return QRectF(points.topLeft() * 20, points.size() * 20);
}

std::unique_ptr<Job> SystemPrinter::startJob() {
    auto device = std::make_unique<QPrinter>(info_, QPrinter::HighResolution);
    // Puts the origin at the top left of the printable area, which positions are counted from.
    device->setFullPage(false);
    // Copied, so the callback does not depend on this object still being alive.
    const QPrinterInfo info = info_;
    auto prepare = [info](QPagedPaintDevice& paged, const PageSetup& setup) {
        applyQuality(static_cast<QPrinter&>(paged), info, setup.printQuality);
    };
    // Taken before the move below empties `device`; valid for as long as the job keeps the
    // printer.
    QPrinter* raw = device.get();
    return std::make_unique<PainterJob>(std::move(device), prepare, [raw](QPainter& painter) {
        // Abort comes first: ending the painter on a printer still active would complete the job
        // and send it.
        raw->abort();
        if (painter.isActive()) painter.end();
    });
}

} // namespace printer
