/*
 * Keeps print jobs as plain data for tests to inspect. A job gathers its pages in a document of
 * its own and copies it to the printer's list when finished, so an aborted job leaves nothing but
 * a higher count.
 */
#include "recording_printer.h"

#include "platform/runtime/error.h"

namespace printer {

QStringList RecordedPage::textList() const {
    QStringList list;
    for (const RecordedText& text : texts) list.append(text.text);
    return list;
}

class RecordingJob : public Job {
public:
    explicit RecordingJob(RecordingPrinter& owner) : owner_(owner) {}

    void beginPage(const PageSetup& setup) override { document_.pages.append(RecordedPage{setup, {}, {}}); }
    void drawText(QPointF topLeft, const Font& font, const QString& text) override {
        constexpr int PrinterError = 482;
        // With a countdown of 3, two texts are recorded and the third raises the error before it
        // is stored; at 0 the countdown is off again.
        if (owner_.failCountdown_ > 0 && --owner_.failCountdown_ == 0) rt::raise(PrinterError);
        // Needs a page begun first, as last() must not be called on an empty list.
        document_.pages.last().texts.append(RecordedText{topLeft, font, text});
    }
    void drawLine(QPointF from, QPointF to, LineShape shape) override {
        RecordedPage& page = document_.pages.last();
        page.lines.append(RecordedLine{from, to, shape, int(page.texts.size())});
    }
    void finish() override { owner_.documents_.append(document_); }
    void abort() override { ++owner_.killed_; }

private:
    RecordingPrinter& owner_;
    RecordedDocument document_;
};

RecordingPrinter::RecordingPrinter(QString name, QMarginsF margins)
    : name_(std::move(name)), margins_(margins) {}

QRectF RecordingPrinter::printableArea(const PageSetup& setup) const {
    return QRectF(QPointF(0, 0), setup.pageSizeTwips()).marginsRemoved(margins_);
}

std::unique_ptr<Job> RecordingPrinter::startJob() {
    return std::make_unique<RecordingJob>(*this);
}

void RecordingPrinter::clear() {
    documents_.clear();
    killed_ = 0;
}

} // namespace printer
