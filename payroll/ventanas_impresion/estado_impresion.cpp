#include "payroll/ventanas_impresion/estado_impresion.h"

#include "platform/printer/printer_list.h"

namespace rendak {

printer::Printer& EstadoImpresion::impresora() {
    if (!impresora_) impresora_ = std::make_unique<printer::Printer>(printer::defaultPrinter());
    return *impresora_;
}

} // namespace rendak
