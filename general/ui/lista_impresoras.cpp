/*
 * Fills the list boxes from which a user picks a printer and one of its fonts, and turns the
 * selected entry back into a device. The printer list keeps, as item data, each printer's index in
 * printer::Printers(), and ImpresoraElegida looks the device up by that index, so the printer list
 * has to be filled before a font list is drawn from it. The starting selection is left to
 * eligeEntrada. The two listing variants take the stored names from the general-data record and
 * the names in use from the default printer.
 */
#include "general/ui/lista_impresoras.h"

#include "general/core/eleccion_impresora.h"
#include "general/ui/bas_general_ventanas.h"
#include "store/records/reg_datos_generales.h"

#include "platform/forms/lists.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/error.h"

namespace general {
namespace {

namespace generales = records::datos_generales;

QStringList ponFuentes(forms::ListBox& fuentes, const printer::DevicePtr& impresora) {
    fuentes.Clear();
    fuentes.SetEnabled(false);
    // The list is already empty and disabled here, and stays so when 484 is raised.
    if (!impresora) rt::raise(484);
    const QStringList nombres = impresora->fonts();
    for (const QString& nombre : nombres) fuentes.AddItem(nombre);
    fuentes.SetEnabled(true);
    return nombres;
}

} // namespace

void LlenaListaImpresoras(forms::ListBox& lista, const QString& enUso, const QString& guardada,
                          const QStringList& otras) {
    lista.Clear();
    QStringList nombres;
    const QList<printer::DevicePtr> impresoras = printer::Printers();
    for (int i = 0; i < impresoras.size(); ++i) {
        nombres << impresoras[i]->deviceName();
        lista.AddItem(nombres.last());
        lista.SetItemData(lista.NewIndex(), i);
    }
    for (const QString& otra : otras) {
        nombres << otra;
        lista.AddItem(otra);
        // -1 is outside the range of printer indexes, so QList::value in ImpresoraElegida yields a
        // null device for these entries.
        lista.SetItemData(lista.NewIndex(), -1);
    }
    const int elegida = eligeEntrada(nombres, enUso, guardada);
    if (elegida < 0) rt::raise(484);
    lista.SetListIndex(elegida);
}

printer::DevicePtr ImpresoraElegida(const forms::ListBox& lista) {
    if (lista.ListIndex() < 0) return nullptr;
    return printer::Printers().value(lista.ItemData(lista.ListIndex()));
}

QStringList LlenaFuentes(forms::ListBox& fuentes, const forms::ListBox& impresoras) {
    return ponFuentes(fuentes, ImpresoraElegida(impresoras));
}

void LlenaFuentes(forms::ListBox& fuentes, const printer::DevicePtr& impresora, const QString& enUso,
                  const QString& guardada) {
    const int elegida = eligeEntrada(ponFuentes(fuentes, impresora), enUso, guardada);
    // Unlike a printer list without entries, a printer without fonts raises nothing here: the list
    // is just left with no selection.
    if (elegida >= 0) fuentes.SetListIndex(elegida);
}

void LlenaImpresorasListado(forms::ListBox& lista, const files::Record& datosGenerales) {
    const printer::DevicePtr enUso = printer::defaultPrinter();
    if (!enUso) return;
    LlenaListaImpresoras(lista, enUso->deviceName(), generales::NombreImpresora.lee(datosGenerales));
}

void LlenaFuentesListado(forms::ListBox& fuentes, const forms::ListBox& impresoras,
                         const files::Record& datosGenerales) {
    try {
        // The fonts are those of the selected printer, but the font in use is the default
        // printer's. With no printer selected, the 484 from ponFuentes ends in the catch below.
        LlenaFuentes(fuentes, ImpresoraElegida(impresoras), printer::Printer(printer::defaultPrinter()).FontName(),
                     generales::NombreFuente.lee(datosGenerales));
    } catch (const rt::Error& error) {
        MuestraError(error);
    }
}

} // namespace general
