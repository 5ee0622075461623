/*
 * Gives the payroll windows one shared printer object, made on first request, and ends its
 * document with a message when a file was written.
 */
#include "payroll/ventanas_impresion/estado_impresion.h"

#include "platform/forms/message_box.h"
#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer_list.h"

#include <QDir>

namespace rendak {

printer::Printer& EstadoImpresion::impresora() {
    if (!impresora_) impresora_ = std::make_unique<printer::Printer>(printer::defaultPrinter());
    return *impresora_;
}

void EstadoImpresion::TerminaDocumento() {
    printer::Printer& p = impresora();
    // A false result ends here, with no message.
    if (!p.EndDoc()) return;
    if (const QString aviso = printer::writtenFileMessage(p); !aviso.isEmpty())
        forms::MsgBox(aviso, forms::vbInformation);
}

} // namespace rendak
