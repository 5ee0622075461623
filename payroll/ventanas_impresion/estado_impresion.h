#pragma once

#include "general/ui/sesion_libreria.h"
#include "platform/printer/printer.h"

#include <QString>
#include <memory>
#include <optional>

namespace rendak {

// What the print dialog was left with after it printed a payroll run, so that the next run's dialog shows
// the same choices.
struct EleccionImpresion {
    QString copias;
    int impresora = -1;
    int fuente = -1;
    int modelo = 0; // the option of the "Impresión" frame
    bool reducido = true;
    QString parametros[6]; // Text1(1) to Text1(6)
};

// The printing state of the payroll library, kept in its module state from one window to the next: its
// windows' session, the printer object every payslip print goes to (the printer chosen last stays chosen
// for the next print), and the choices of the last run's print dialog.
class EstadoImpresion {
public:
    explicit EstadoImpresion(store::Sesion& sesion) : ventanas(sesion) {}

    // The library's printer, on the system's default printer until a print chooses another.
    printer::Printer& impresora();
    // Ends the payslips' document on the library's printer; one written to a PDF file is told with the
    // file's full path.
    void TerminaDocumento();

    general::SesionLibreria ventanas;
    std::optional<EleccionImpresion> eleccionCalculo;

private:
    std::unique_ptr<printer::Printer> impresora_;
};

} // namespace rendak
