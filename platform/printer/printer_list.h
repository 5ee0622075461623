#pragma once

#include "device.h"

#include <QList>

namespace printer {

// The printers that can be chosen: the system's printers in the system's order, then the PDF printer.
QList<DevicePtr> Printers();
// The system's default printer, or the PDF printer when the system has none.
DevicePtr defaultPrinter();

// Folder where the PDF printer writes its files; the user's documents folder unless set.
QString pdfFolder();
void setPdfFolder(const QString& folder);

// While alive, the printer list is `devices` and the default printer is devices[defaultIndex]: tests put
// a recording printer in place of the system's printers this way.
class PrintersOverride {
public:
    explicit PrintersOverride(QList<DevicePtr> devices, int defaultIndex = 0);
    ~PrintersOverride();
    PrintersOverride(const PrintersOverride&) = delete;
    PrintersOverride& operator=(const PrintersOverride&) = delete;
};

} // namespace printer
