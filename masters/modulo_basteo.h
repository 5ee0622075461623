#pragma once

#include "store/session/sesion.h"

#include "platform/printer/printer.h"

#include <memory>

namespace basteo {

// The library's module state: one per loaded library, shared by its windows and by every ClsManFijo object,
// filled by each call of the entry and kept from one call to the next: the caller's database handles and
// tables, the active company, the currency flag, the working date, the data paths and the list order of the
// lookups; and the printer the layout editors' test print goes to, which keeps the device chosen last.
struct ModuloBasteo {
    store::Sesion sesion;
    std::unique_ptr<printer::Printer> impresora;
};

ModuloBasteo& moduloBasteo();

// The library's printer, on the system's default printer until a test print chooses another.
printer::Printer& impresoraBasteo();

} // namespace basteo
