#pragma once

#include "font.h"
#include "page_setup.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

namespace printer {

enum class LineShape { Segment, Box, FilledBox };

// One print job on a device. Coordinates are twips from the top left of the printable area.
class Job {
public:
    virtual ~Job() = default;
    // Starts the first page, or ends the page in progress and starts the next.
    virtual void beginPage(const PageSetup& setup) = 0;
    virtual void drawText(QPointF topLeft, const Font& font, const QString& text) = 0;
    virtual void drawLine(QPointF from, QPointF to, LineShape shape) = 0;
    // Ends the document and hands it to the device as one job.
    virtual void finish() = 0;
    // Throws the document away.
    virtual void abort() = 0;
};

// A printer that can be chosen: a system printer, the PDF printer or the recording printer of the tests.
class Device {
public:
    virtual ~Device() = default;
    virtual QString deviceName() const = 0;
    // A device that puts the document into a file, to be read on a screen or printed on standard sheets,
    // rather than onto the paper of a printer.
    virtual bool writesFile() const { return false; }
    // Face names offered for this device, the original names that have an installed stand-in first.
    virtual QStringList fonts() const;
    // Paper and quality the device starts with.
    virtual PageSetup defaultSetup() const { return {}; }
    // The part of the sheet that can be printed on, in twips from the sheet's top left.
    virtual QRectF printableArea(const PageSetup& setup) const;
    virtual std::unique_ptr<Job> startJob() = 0;
};

using DevicePtr = std::shared_ptr<Device>;

} // namespace printer
