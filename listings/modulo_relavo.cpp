/*
 * Keeps the library's single ModuloRelavo, created on first use, and its printer, created when
 * first asked for.
 */
#include "listings/modulo_relavo.h"

#include "platform/printer/printer_list.h"

namespace relavo {

printer::Printer& ModuloRelavo::impresora() {
    if (!impresora_) impresora_ = std::make_unique<printer::Printer>(printer::defaultPrinter());
    return *impresora_;
}

ModuloRelavo& moduloRelavo() {
    static ModuloRelavo modulo;
    return modulo;
}

} // namespace relavo
