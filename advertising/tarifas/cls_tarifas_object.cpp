#include "advertising/tarifas/cls_tarifas_object.h"

#include "advertising/tarifas/frm_tarifa.h"
#include "platform/forms/modal.h"

namespace tarifas {

void ClsTarifasObject::Carga_Formulario(const QString& NombreForm) {
    if (NombreForm != QLatin1String("FrmTarifa")) return;
    FrmTarifa tarifa;
    forms::showModal(tarifa);
}

} // namespace tarifas
