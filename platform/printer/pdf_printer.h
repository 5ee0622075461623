#pragma once

#include "device.h"

namespace printer {

// The printer that writes each job as a PDF file into a folder.
class PdfPrinter : public Device {
public:
    explicit PdfPrinter(QString folder);

    QString deviceName() const override;
    std::unique_ptr<Job> startJob() override;

    const QString& folder() const { return folder_; }
    // The file the last job started on this device writes.
    const QString& lastFile() const { return lastFile_; }

private:
    QString folder_;
    QString lastFile_;
};

} // namespace printer
