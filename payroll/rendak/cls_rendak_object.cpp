/*
 * Opens a payroll window by name for a calling program. The caller's session is first copied into
 * the shared module state, which the windows then work on, and the currency flag is handed back at
 * the end. The name picks one of three branches, compared exactly, so "nomina" opens nothing.
 */
#include "payroll/rendak/cls_rendak_object.h"

#include "payroll/rendak/modulo_rendak.h"
#include "payroll/ventanas/nomina.h"
#include "payroll/ventanas_calculo/m_calculo_nomina.h"
#include "payroll/ventanas_impresion/ventanas_impresion.h"
#include "platform/forms/message_box.h"
#include "store/session/entrada_libreria.h"

namespace rendak {
namespace {

void abreVentana(const QString& nombre) {
    const forms::ApplicationTitleScope titulo(QStringLiteral("Rendak"));
    ModuloRendak& modulo = moduloRendak();
    if (nombre == QLatin1String("MCalculoNomina")) {
        // Its print button prints the run through the library's print dialog.
        abreMCalculoNomina(modulo.sesion, [&modulo](MCalculoNomina& dialogo) {
            // Both callbacks hold the dialog by reference, so they may be used only while it
            // exists.
            ImprimeCalculo(
                modulo.impresion, dialogo.estado().MatrizConceptos,
                [&dialogo] { return dialogo.HazSeleccion(); },
                [&dialogo](ImpresionNomina& impresion) { dialogo.CalculaSeleccion(impresion); });
        });
        return;
    }
    if (nombre == QLatin1String("Nomina")) {
        abreNomina(modulo.sesion, BotonesImpresionNomina(modulo.impresion));
        return;
    }
    if (nombre == QLatin1String("TraspNomina")) {
        AbreTraspNomina(modulo.impresion);
        return;
    }
}

} // namespace

void ClsRendakObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    store::Sesion& s = moduloRendak().sesion;
    // This must come before the window opens, since the window reads its company and tables from
    // this session.
    store::TomaSesionLlamada(s, MiBD, MiBE, MiT, ObjEstadol);
    // An error of the window skips only its showing.
    try {
        abreVentana(NombreForm);
    } catch (const rt::Error&) {
    }
    // Placed after the catch so that it also runs when the window raised an rt::Error.
    store::DevuelveMoneda(s, ObjEstadol);
}

} // namespace rendak
