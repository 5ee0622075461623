#pragma once

#include "device.h"

#include <optional>

namespace printer {

// Where the documents of the PDF printer go. The program installs one that asks the user; without one, each
// document goes to the file proposed.
class PdfDestination {
public:
    virtual ~PdfDestination() = default;
    // The file of a new document, `proposed` offered: a file of the printer's folder named after the date and
    // time. Nothing cancels the document: nothing is written.
    virtual std::optional<QString> choose(const QString& proposed) = 0;
};

// Installs the destination every PDF printer asks (none: the file proposed).
void setPdfDestination(std::shared_ptr<PdfDestination> destination);

// The printer that writes each job as a PDF file.
class PdfPrinter : public Device {
public:
    explicit PdfPrinter(QString folder);

    QString deviceName() const override;
    bool writesFile() const override { return true; }
    std::unique_ptr<Job> startJob() override;

    const QString& folder() const { return folder_; }
    // The file the last job started on this device writes; empty when its document was cancelled.
    const QString& lastFile() const { return lastFile_; }

private:
    QString folder_;
    QString lastFile_;
};

class Printer;

// What tells the user where the printer's last document went when it was written to a PDF file: "Se ha
// grabado el fichero" and the file's full path; empty when it went to another device or no file was chosen.
// Every print that ends a document says it, so that a file written is never left unnamed.
QString writtenFileMessage(const Printer& printer);

} // namespace printer
