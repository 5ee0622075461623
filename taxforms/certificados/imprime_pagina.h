#pragma once

#include "taxforms/certificados/anexos_certificado.h"

#include "platform/printer/device.h"

#include <QString>
#include <functional>

namespace mudral {
class ModeloContrato;
}

namespace printer {
class Printer;
}

namespace fiscarn {

// What the certificate window's choices give the page printer.
struct AjustesPagina {
    Anexo anexo = Anexo::I;
    bool papelBlanco = false;     // blank paper: the form's texts print too
    bool hojasSueltas = false;    // loose sheets: the first position of each tag, and a prompt per sheet
    double lineasPapel = 0;       // the printer's lines of paper, from the general settings
    printer::DevicePtr impresora; // the printer chosen
    int fuente = 0;               // the fields' font: its position among the chosen printer's fonts
};

// The loose-sheet prompt: true to print the sheet.
using PreguntaHoja = std::function<bool(const QString& texto)>;

// ImprimePagina: the layout window `modelo` as one sheet of 210 mm by the annex's height. On blank paper the
// labels print first, each in its own font; then every box in the chosen font at size 9, empty ones too.
// Each control prints at its tag's position: the first pair on loose sheets; on continuous paper the second
// (a "C" in column 15) or the first moved by the second (a "D"), a control with neither keeping the one
// before it. `desplazamientoTag` is the window's column offset of the pair in force, set here at each call.
// On loose sheets the user is asked for the sheet first, naming `destinatario`; a Cancel prints nothing and
// answers false. The document is never ended here: the run ends it after its last sheet. Errors go to the
// caller.
bool ImprimePagina(printer::Printer& impresora, const mudral::ModeloContrato& modelo,
                   const AjustesPagina& ajustes, int& desplazamientoTag, const QString& destinatario,
                   const PreguntaHoja& pregunta);

} // namespace fiscarn
