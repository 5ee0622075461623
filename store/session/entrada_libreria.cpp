#include "store/session/entrada_libreria.h"

#include "store/records/reg_empresa_activa.h"

namespace store {
namespace {

namespace activa = records::empresa_activa;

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

} // namespace

void TomaSesionLlamada(Sesion& s, const BaseDatos& MiBD, const BaseDatos& MiBE,
                       const session::RecordsetArray& MiT,
                       const std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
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
}

void DevuelveMoneda(const Sesion& s, const std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    paso([&] { objeto(ObjEstadol).setEUROS(s.IndicadorEuros); });
}

} // namespace store
