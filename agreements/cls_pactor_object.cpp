#include "agreements/cls_pactor_object.h"

#include "agreements/m_con_trabajador.h"
#include "agreements/m_conceptos_nom.h"
#include "agreements/m_formulas_emp.h"
#include "agreements/m_formulas_gen.h"
#include "agreements/modulo_pactor.h"
#include "agreements/tp.h"
#include "agreements/ventana_convenio.h"
#include "store/session/entrada_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace pactor {
namespace {

const QString AgreementTransfer = QStringLiteral("TP");

template <class V> void muestra(ModuloPactor& modulo) {
    SesionPactor sesion(modulo);
    V ventana(sesion);
    forms::showModal(ventana);
}

void muestraConvenio(ModuloPactor& modulo, const NivelConvenio& nivel) {
    SesionPactor sesion(modulo);
    VentanaConvenio ventana(sesion, nivel);
    forms::showModal(ventana);
}

void abreVentana(const QString& nombre, ModuloPactor& modulo) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Pellindo"));
    if (nombre == QLatin1String("MConceptosNom")) return muestra<MConceptosNom>(modulo);
    if (nombre == QLatin1String("MFormulasGEN")) return muestra<MFormulasGEN>(modulo);
    if (nombre == QLatin1String("MFormulasEmp")) return muestra<MFormulasEmp>(modulo);
    if (nombre == QLatin1String("MConGeneral")) return muestraConvenio(modulo, NivelGeneral());
    if (nombre == QLatin1String("MConEmpresa")) return muestraConvenio(modulo, NivelEmpresa());
    if (nombre == QLatin1String("MConTrabajador")) return muestra<MConTrabajador>(modulo);
    if (nombre == AgreementTransfer) return muestra<TP>(modulo);
}

} // namespace

void ClsPactorObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloPactor& modulo = moduloPactor();
    store::TomaSesionLlamada(modulo.sesion, MiBD, MiBE, MiT, ObjEstadol);
    // A window that fails to open ends the call; the currency still goes back after the transfer.
    try {
        abreVentana(NombreForm, modulo);
    } catch (const rt::Error&) {
    }
    if (NombreForm == AgreementTransfer) store::DevuelveMoneda(modulo.sesion, ObjEstadol);
}

} // namespace pactor
