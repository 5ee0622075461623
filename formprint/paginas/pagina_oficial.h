#pragma once

#include "contracts/impresion/modelo_contrato.h"
#include "general/core/estado_general.h"

#include "platform/printer/printer.h"

namespace tipral {

// The page length of a page window in millimetres: 297 on loose sheets, 304.8 on continuous paper; the long
// models, whose page windows' names begin "M370" or "M371", 394 and 431.8.
double largoPagina(const QString& nombrePagina, bool continuo);

// The page set-up of an official form: the device (when one is given), draft quality, portrait, the page
// `largo` millimetres high and 203 wide, handed over in twips at 56.71 a millimetre, then millimetres.
void preparaPagina(printer::Printer& impresora, const printer::DevicePtr& dispositivo, double largo);

// The page font: the library's font object takes the face, bold off and the size, and becomes the printer's
// font. A size of 0 or less raises 380.
void ponFuente(printer::Printer& impresora, printer::Font& fuente, const QString& nombre, float tamano);

// Ends the page and lets the windows repaint.
void terminaPagina(printer::Printer& impresora);

// ImpTab of the classes IPagNom and IprimePag: one page window on one sheet of continuous paper, without the
// print window. The configuration records are read again; the stored printer (its trailing blanks aside)
// becomes the device, or the printer stays as it is when no installed printer has that name; the stored font
// (trimmed), else the printer's own, in size 9; the tags read on continuous paper, the company number by the
// stored flag; the captions on later pages. The page ends; the document stays open. Nothing is trapped.
void ImpTab(general::EstadoGeneral& estado, printer::Printer& impresora, printer::Font& fuente,
            const mudral::ModeloContrato& pagina);

} // namespace tipral
