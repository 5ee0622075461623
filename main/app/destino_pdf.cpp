#include "main/app/destino_pdf.h"

#include "platform/forms/message_box.h"

namespace app {

std::optional<QString> DestinoPdf::choose(const QString& proposed) {
    return forms::SaveFileBox({QStringLiteral("Guardar la impresión en PDF"), proposed,
                               QStringLiteral("Documentos PDF (*.pdf)"), QStringLiteral("pdf")});
}

DestinoPdfInstalado::DestinoPdfInstalado() {
    printer::setPdfDestination(std::make_shared<DestinoPdf>());
}

DestinoPdfInstalado::~DestinoPdfInstalado() {
    printer::setPdfDestination(nullptr);
}

} // namespace app
