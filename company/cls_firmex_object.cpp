#include "company/cls_firmex_object.h"

#include "company/emp_ma01.h"
#include "company/modulo_firmex.h"
#include "store/records/reg_empresa_activa.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

namespace firmex {
namespace {

namespace activa = records::empresa_activa;

// One step of the entry: an error leaves what the step would have set as it was.
template <class Paso> void paso(Paso&& hacer) {
    try {
        hacer();
    } catch (const rt::Error&) {
    }
}

session::ClsEstadol& objeto(const std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    if (!ObjEstadol) rt::raise(91);
    return *ObjEstadol;
}

void abreVentana(const QString& nombre, ModuloFirmex& modulo) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Firmex"));
    if (nombre == QLatin1String("EmpMa01")) {
        SesionFirmex sesion(modulo);
        EmpMa01 ventana(sesion);
        forms::showModal(ventana);
    } else if (nombre == QLatin1String("MHistorico")) {
        forms::MsgBox(QStringLiteral("El histórico de nóminas todavía no está disponible en esta versión del "
                                     "programa."),
                      forms::vbInformation);
    }
}

} // namespace

void ClsFirmexObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloFirmex& modulo = moduloFirmex();
    store::Sesion& s = modulo.sesion;
    s.MiBD = MiBD;
    s.MiBE = MiBE;
    for (int ranura = 1; ranura < session::kRecordsetSlots && ranura < int(MiT.size()); ++ranura)
        s.MiT[ranura] = MiT[ranura];
    files::Record& empresa = s.RegEmpresaActiva;
    paso([&] { activa::Codigo.graba(empresa, objeto(ObjEstadol).CODEMPRE()); });
    paso([&] { activa::Nombre.graba(empresa, objeto(ObjEstadol).NOMBREMPRE().toString().trimmed()); });
    paso([&] { activa::Anio.graba(empresa, objeto(ObjEstadol).ANOEMPRE().toString().right(2)); });
    paso([&] { activa::CambioEuro.graba(empresa, objeto(ObjEstadol).CAMBIOEURO().toString()); });
    paso([&] { activa::Fecha.graba(empresa, objeto(ObjEstadol).FECHAEMPRE().toString()); });
    paso([&] { activa::Imputacion.graba(empresa, objeto(ObjEstadol).IMPUTACION().toString()); });
    paso([&] { s.IndicadorEuros = objeto(ObjEstadol).EUROS(); });
    paso([&] { s.FechaTrabajo = objeto(ObjEstadol).Fecha().toDate(); });
    paso([&] { abreVentana(NombreForm, modulo); });
    paso([&] { objeto(ObjEstadol).setEUROS(s.IndicadorEuros); });
}

} // namespace firmex
