#include "general/ui/lista_impresoras.h"

#include "general/core/eleccion_impresora.h"

#include "platform/forms/lists.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/error.h"

namespace general {

void LlenaListaImpresoras(forms::ListBox& lista, const QString& enUso, const QString& guardada) {
    lista.Clear();
    QStringList nombres;
    const QList<printer::DevicePtr> impresoras = printer::Printers();
    for (int i = 0; i < impresoras.size(); ++i) {
        nombres << impresoras[i]->deviceName();
        lista.AddItem(nombres.last());
        lista.SetItemData(lista.NewIndex(), i);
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
    fuentes.Clear();
    fuentes.SetEnabled(false);
    const printer::DevicePtr dispositivo = ImpresoraElegida(impresoras);
    if (!dispositivo) rt::raise(484);
    const QStringList nombres = dispositivo->fonts();
    for (const QString& nombre : nombres) fuentes.AddItem(nombre);
    fuentes.SetEnabled(true);
    return nombres;
}

} // namespace general
