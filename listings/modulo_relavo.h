#pragma once

#include "store/session/sesion.h"

#include "platform/printer/printer.h"

#include <memory>

namespace relavo {

// The library's module state: one per loaded library, shared by its windows and by every ClsRelavo object,
// filled by each call of the entry and kept from one call to the next: the caller's database handles and
// tables, the active company, the currency flag, the working date and the data paths; and the library's
// printer, on the device its last printout chose.
struct ModuloRelavo {
    store::Sesion sesion;

    // The library's printer: the system's default printer until a printout chooses another.
    printer::Printer& impresora();

private:
    std::unique_ptr<printer::Printer> impresora_;
};

ModuloRelavo& moduloRelavo();

} // namespace relavo
