#pragma once

#include "device.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>
#include <optional>

namespace printer {

// A job drawn with Qt's painter on a paged device (a system printer or a PDF file).
class PainterJob : public Job {
public:
    using Prepare = std::function<void(QPagedPaintDevice&, const PageSetup&)>;
    using Discard = std::function<void(QPainter&)>;

    // `prepare` runs once before the first page (resolution and the like); `discard` ends the painter and
    // undoes a killed job.
    PainterJob(std::unique_ptr<QPagedPaintDevice> device, Prepare prepare, Discard discard);
    ~PainterJob() override;

    void beginPage(const PageSetup& setup) override;
    void drawText(QPointF topLeft, const Font& font, const QString& text) override;
    void drawLine(QPointF from, QPointF to, LineShape shape) override;
    void finish() override;
    void abort() override;

private:
    double scale() const; // device units per twip
    void applySetup(const PageSetup& setup);

    std::unique_ptr<QPagedPaintDevice> device_;
    Prepare prepare_;
    Discard discard_;
    QPainter painter_;
    // The last font drawn with, its Qt font and its ascent on the device: made once for a run of texts.
    std::optional<Font> font_;
    QFont qfont_;
    double ascent_ = 0;
};

} // namespace printer
