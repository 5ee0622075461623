/*
 * Keeps the module's one state object, built at first use, and gives it a printer when one is
 * first requested.
 */
#include "masters/modulo_basteo.h"

#include "platform/printer/printer_list.h"

namespace basteo {

ModuloBasteo& moduloBasteo() {
    static ModuloBasteo modulo;
    return modulo;
}

printer::Printer& impresoraBasteo() {
    ModuloBasteo& modulo = moduloBasteo();
    if (!modulo.impresora) modulo.impresora = std::make_unique<printer::Printer>(printer::defaultPrinter());
    return *modulo.impresora;
}

} // namespace basteo
