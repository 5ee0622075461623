/*
 * Moves session state between a calling program and the library's own Sesion. Handles and tables
 * are taken first, then each value is read in a step of its own through paso, which decides
 * whether a failure is passed over or ends the call. DevuelveMoneda later carries the currency
 * flag back by the same route.
 */
#include "store/session/entrada_libreria.h"

#include "store/records/reg_empresa_activa.h"

namespace store {
namespace {

namespace activa = records::empresa_activa;

constexpr int SubscriptOutOfRange = 9;

// Only rt::Error is subject to the choice; any other exception leaves in both modes. The rethrow
// keeps the original error and its type.
template <class Paso> void paso(PasoFallido fallo, Paso&& hacer) {
    try {
        hacer();
    } catch (const rt::Error&) {
        if (fallo == PasoFallido::TerminaLaLlamada) throw;
    }
}

// Called inside each step, not once before them, so that a missing object raises 91 where paso can
// still pass it over.
template <class Objeto> Objeto& objeto(const std::shared_ptr<Objeto>& sesion) {
    if (!sesion) rt::raise(91);
    return *sesion;
}

// The handles, and the slots 1 to 500 that the caller's array has.
void tomaTablas(Sesion& s, const BaseDatos& MiBD, const BaseDatos& MiBE, const session::RecordsetArray& MiT) {
    s.MiBD = MiBD;
    s.MiBE = MiBE;
    // Slot 0 is not taken, and slots beyond the end of a shorter array keep what the session held.
    for (int ranura = 1; ranura < session::kRecordsetSlots && ranura < int(MiT.size()); ++ranura)
        s.MiT[ranura] = MiT[ranura];
}

} // namespace

void TomaSesionLlamada(Sesion& s, const BaseDatos& MiBD, const BaseDatos& MiBE,
                       const session::RecordsetArray& MiT,
                       const std::shared_ptr<session::ClsEstadol>& ObjEstadol, PasoFallido fallo) {
    tomaTablas(s, MiBD, MiBE, MiT);
    if (fallo == PasoFallido::TerminaLaLlamada && int(MiT.size()) < session::kRecordsetSlots)
        rt::raise(SubscriptOutOfRange);
    files::Record& empresa = s.RegEmpresaActiva;
    paso(fallo, [&] { activa::Codigo.graba(empresa, objeto(ObjEstadol).CODEMPRE()); });
    paso(fallo, [&] { activa::Nombre.graba(empresa, objeto(ObjEstadol).NOMBREMPRE().toString().trimmed()); });
    // A year of 2002 is stored as 02.
    paso(fallo, [&] { activa::Anio.graba(empresa, objeto(ObjEstadol).ANOEMPRE().toString().right(2)); });
    paso(fallo, [&] { activa::CambioEuro.graba(empresa, objeto(ObjEstadol).CAMBIOEURO().toString()); });
    paso(fallo, [&] { activa::Fecha.graba(empresa, objeto(ObjEstadol).FECHAEMPRE().toString()); });
    paso(fallo, [&] { activa::Imputacion.graba(empresa, objeto(ObjEstadol).IMPUTACION().toString()); });
    paso(fallo, [&] { s.IndicadorEuros = objeto(ObjEstadol).EUROS(); });
    paso(fallo, [&] { s.FechaTrabajo = objeto(ObjEstadol).Fecha().toDate(); });
}

void TomaSesionModelos(Sesion& s, const BaseDatos& MiBD, const BaseDatos& MiBE, const session::RecordsetArray& MiT,
                       const std::shared_ptr<session::ClsMarcoll>& ObjVarGlobalModelos) {
    tomaTablas(s, MiBD, MiBE, MiT);
    const PasoFallido seSalta = PasoFallido::SeSalta;
    paso(seSalta, [&] { s.FechaTrabajo = objeto(ObjVarGlobalModelos).Fecha().toDate(); });
    // The year is kept whole here, unlike the two characters stored in the company record.
    paso(seSalta, [&] { s.AnioTrabajo = objeto(ObjVarGlobalModelos).AnioPrograma().toString(); });
}

void DevuelveMoneda(const Sesion& s, const std::shared_ptr<session::ClsEstadol>& ObjEstadol,
                    PasoFallido fallo) {
    paso(fallo, [&] { objeto(ObjEstadol).setEUROS(s.IndicadorEuros); });
}

} // namespace store
