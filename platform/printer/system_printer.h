/*
 * Wraps one QPrinterInfo as a Device: the description is kept by value, and a QPrinter is made
 * from it for each measurement and each job.
 */
#pragma once

#include "device.h"

#include <QPrinterInfo>

namespace printer {

// A printer installed on the system.
class SystemPrinter : public Device {
public:
    explicit SystemPrinter(QPrinterInfo info);

    QString deviceName() const override { return info_.printerName(); }
    PageSetup defaultSetup() const override;
    QRectF printableArea(const PageSetup& setup) const override;
    std::unique_ptr<Job> startJob() override;

private:
    QPrinterInfo info_;
};

} // namespace printer
