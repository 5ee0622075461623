#pragma once

#include "platform/printer/device.h"

#include <QString>
#include <QStringList>

namespace files {
class Record;
}
namespace forms {
class ListBox;
}

namespace general {

// Fills a window's printer list with the system's printers in the system's order, each with its position in
// that order as its item data, then the entries `otras` with item data -1, and selects the stored one when
// the list holds it, else the one in use, else the first (see eligeEntrada). An empty list raises 484.
void LlenaListaImpresoras(forms::ListBox& lista, const QString& enUso, const QString& guardada,
                          const QStringList& otras = {});

// The printer of the list's selected entry; none when no entry is selected or the entry is no printer.
printer::DevicePtr ImpresoraElegida(const forms::ListBox& lista);

// Fills a font list with the fonts of the printer selected in `impresoras`, the list disabled while it fills;
// the fonts, none of them selected. No printer selected raises 484.
QStringList LlenaFuentes(forms::ListBox& fuentes, const forms::ListBox& impresoras);

// Fills a font list with the fonts of `impresora` as above (none raises 484) and selects the stored one when
// the list holds it, else the one in use, else the first.
void LlenaFuentes(forms::ListBox& fuentes, const printer::DevicePtr& impresora, const QString& enUso,
                  const QString& guardada);

// The printer list of a listing window: the system's printers, the one the general-data record names
// selected, else the one in use. With no printer installed the list stays empty.
void LlenaImpresorasListado(forms::ListBox& lista, const files::Record& datosGenerales);
// Its font list: the fonts of the printer chosen there, the one the general-data record names selected, else
// the font the default printer has, else the first. An error goes to the standard error box.
void LlenaFuentesListado(forms::ListBox& fuentes, const forms::ListBox& impresoras,
                         const files::Record& datosGenerales);

} // namespace general
