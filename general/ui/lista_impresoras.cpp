#include "general/ui/lista_impresoras.h"

#include "general/core/eleccion_impresora.h"

#include "platform/forms/lists.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/error.h"

namespace general {
namespace {

QStringList ponFuentes(forms::ListBox& fuentes, const printer::DevicePtr& impresora) {
    fuentes.Clear();
    fuentes.SetEnabled(false);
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
    if (elegida >= 0) fuentes.SetListIndex(elegida);
}

} // namespace general
