#pragma once

#include "platform/printer/pdf_printer.h"

namespace app {

// Where the program puts the documents printed to the PDF printer: the standard file dialog asks for the
// file, proposing the printer's own name in its folder.
class DestinoPdf : public printer::PdfDestination {
public:
    std::optional<QString> choose(const QString& proposed) override;
};

// While it lives, the PDF printer asks the program's destination.
class DestinoPdfInstalado {
public:
    DestinoPdfInstalado();
    ~DestinoPdfInstalado();
    DestinoPdfInstalado(const DestinoPdfInstalado&) = delete;
    DestinoPdfInstalado& operator=(const DestinoPdfInstalado&) = delete;
};

} // namespace app
