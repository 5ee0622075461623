/*
 * Puts together the devices that can be chosen, asking the system afresh on each call, unless an
 * override kept in one process-wide state stands in for them. The default device is looked up in
 * that same list.
 */
#include "printer_list.h"
#include "pdf_printer.h"
#include "system_printer.h"

#include <QPrinterInfo>
#include <QStandardPaths>
#include <optional>

namespace printer {
namespace {

struct ListState {
    std::optional<QList<DevicePtr>> devices;
    int defaultIndex = 0;
    QString pdfFolder;
};

ListState& state() {
    static ListState s;
    return s;
}

} // namespace

QList<DevicePtr> Printers() {
    // An empty override still counts: the optional tells it from having none.
    if (state().devices) return *state().devices;
    QList<DevicePtr> list;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        list.append(std::make_shared<SystemPrinter>(info));
    list.append(std::make_shared<PdfPrinter>(pdfFolder()));
    return list;
}

DevicePtr defaultPrinter() {
    const QList<DevicePtr> list = Printers();
    // An index outside the list falls back to the first device, and an empty list gives a null
    // pointer.
    if (state().devices) return list.value(state().defaultIndex, list.value(0));
    const QString name = QPrinterInfo::defaultPrinterName();
    for (const DevicePtr& device : list)
        if (!name.isEmpty() && device->deviceName() == name) return device;
    // The PDF printer was appended last, so the list has at least this one.
    return list.last();
}

QString pdfFolder() {
    if (!state().pdfFolder.isEmpty()) return state().pdfFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void setPdfFolder(const QString& folder) {
    state().pdfFolder = folder;
}

PrintersOverride::PrintersOverride(QList<DevicePtr> devices, int defaultIndex) {
    state().devices = std::move(devices);
    state().defaultIndex = defaultIndex;
}

PrintersOverride::~PrintersOverride() {
    state().devices.reset();
    state().defaultIndex = 0;
}

} // namespace printer
