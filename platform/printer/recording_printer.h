#pragma once

#include "device.h"

#include <QList>
#include <QMarginsF>

namespace printer {

inline constexpr double TwipsPerMillimetre = 1440 / 25.4;

struct RecordedText {
    QPointF topLeft; // twips from the top left of the printable area
    Font font;
    QString text;

    double xMm() const { return topLeft.x() / TwipsPerMillimetre; }
    double yMm() const { return topLeft.y() / TwipsPerMillimetre; }
};

struct RecordedLine {
    QPointF from; // twips
    QPointF to;
    LineShape shape = LineShape::Segment;
    int textsBefore = 0; // texts already on the page when the line was drawn: where it came in print order
};

struct RecordedPage {
    PageSetup setup;
    QList<RecordedText> texts;
    QList<RecordedLine> lines;

    bool isBlank() const { return texts.isEmpty() && lines.isEmpty(); }
    // The texts in print order, for assertions that only care what was printed.
    QStringList textList() const;
};

struct RecordedDocument {
    QList<RecordedPage> pages;
};

// A printer that keeps what it is sent: every finished job with its pages, texts, fonts and lines.
class RecordingPrinter : public Device {
public:
    explicit RecordingPrinter(QString name = QStringLiteral("Impresora de pruebas"), QMarginsF margins = {});

    QString deviceName() const override { return name_; }
    bool writesFile() const override { return writesFile_; }
    // Recorded as the file a PDF printer would write.
    void setWritesFile(bool on) { writesFile_ = on; }
    QRectF printableArea(const PageSetup& setup) const override;
    std::unique_ptr<Job> startJob() override;

    // Jobs ended with EndDoc, in order.
    const QList<RecordedDocument>& documents() const { return documents_; }
    int killedJobs() const { return killed_; }
    void clear();
    // The printer fails as the `n`th text from now reaches it (counted across jobs), raising a printer error
    // (482); 0 fails nothing.
    void failAtText(int n) { failCountdown_ = n; }

private:
    friend class RecordingJob;
    QString name_;
    QMarginsF margins_; // twips
    QList<RecordedDocument> documents_;
    int killed_ = 0;
    int failCountdown_ = 0;
    bool writesFile_ = false;
};

} // namespace printer
