#include "masters/cls_man_fijo_object.h"

#include "masters/clausulas.h"
#include "masters/fichas.h"
#include "masters/m_centros.h"
#include "masters/m_f_pago.h"
#include "masters/modulo_basteo.h"
#include "store/session/entrada_libreria.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace basteo {
namespace {

// The library's windows that are still to come: what they keep, as their message names it.
struct VentanaPendiente {
    const char* nombre;
    const char* aviso;
};

constexpr VentanaPendiente pendientes[] = {
    {"MParamNomina", "La parametrización de la nómina todavía no está disponible"},
    {"ParNFactura", "La parametrización de la nómina tipo factura todavía no está disponible"},
};

template <class Ventana, class... Argumentos> void abre(Argumentos&&... argumentos) {
    Ventana ventana(std::forward<Argumentos>(argumentos)...);
    forms::showModal(ventana);
}

// Window names are compared exactly: another case or a blank more opens nothing.
void abreVentana(const QString& nombre, ModuloBasteo& modulo) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Basteo"));
    general::SesionLibreria sesion(modulo.sesion);
    if (nombre == QLatin1String("MEntidades")) {
        abre<VentanaMaestra>(FichaEntidades(), sesion);
    } else if (nombre == QLatin1String("MEpigrafes")) {
        abre<VentanaMaestra>(FichaEpigrafes(), sesion);
    } else if (nombre == QLatin1String("MFPago")) {
        abre<MFPago>(sesion);
    } else if (nombre == QLatin1String("MSecciones")) {
        abre<VentanaMaestra>(FichaSecciones(), sesion);
    } else if (nombre == QLatin1String("MCentros")) {
        abre<MCentros>(sesion);
    } else if (nombre == QLatin1String("Clausulas")) {
        abre<Clausulas>(sesion);
    } else {
        for (const VentanaPendiente& v : pendientes)
            if (nombre == QLatin1String(v.nombre))
                forms::MsgBox(QString::fromUtf8(v.aviso) + QStringLiteral(" en esta versión del programa."),
                              forms::vbInformation);
    }
}

} // namespace

void ClsManFijoObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                        std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                        std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloBasteo& modulo = moduloBasteo();
    store::TomaSesionLlamada(modulo.sesion, MiBD, MiBE, MiT, ObjEstadol);
    // A window that fails to open is passed over: the currency goes back all the same.
    try {
        abreVentana(NombreForm, modulo);
    } catch (const rt::Error&) {
    }
    store::DevuelveMoneda(modulo.sesion, ObjEstadol);
}

} // namespace basteo
