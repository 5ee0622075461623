// The summary window's work with the tax agency's programs and the diskette files: the laser printing of the
// whole form, the validation of the diskette file, their error reports and the import of a collective file.
#include "taxforms/m190_pa01.h"

#include "taxforms/core/firma_periodo.h"
#include "taxforms/informe_errores.h"
#include "taxforms/modelo190/importa_190.h"
#include "taxforms/modelo190/programas_190.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/programas_190.h"

#include "general/ui/bas_general_ventanas.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"

#include "platform/files/drive_settings.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/system/program_commands.h"

namespace fiscarn {
namespace {

namespace generales = records::datos_generales;

} // namespace

// The sheet is saved first, as the print button saves it, and a save that does not stand ends the print. The
// program prints from the return TP and the carrier sheet CART190 and leaves ERRORES.TXT when it refuses
// them: only a run that left no report marks the sheet printed and empties the window; after one that did,
// the window shows the sheet as saved, as after a stopped run.
void M190Pa01::Laser_Click() {
    const forms::LongRun marcha = programaEnMarcha();
    if (!marcha.started()) return;
    SetMousePointer(11);
    try {
        campo(CajaEmpresa).SetFocus();
        if (CompruebaEmpresaAnio()) {
            // Nothing is saved for a program that is not there.
            sys::requiredCommand(sys::Programa::Modelo190);
            const QString codigo = texto(CajaEmpresa);
            const QString anio = texto(CajaEjercicio);
            cuadraTotales(Cuadre::Fichero);
            const Grabacion g = graba();
            if (g == Grabacion::ModeloOcupado) Cancela_Click();
            if (g == Grabacion::Grabada) {
                recarga(codigo, anio);
                const FinAgencia fin = ImprimeLaser190(*this, modulo_.sesion, codigo, texto(CajaEjercicio));
                if (fin == FinAgencia::ConErrores) {
                    OfreceInformeErrores(InformeLaser190(modulo_.sesion));
                } else if (fin == FinAgencia::SinErrores) {
                    MarcaImpreso(ranuras::C190);
                    Cancela_Click();
                }
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The validation program checks the diskette file of the year with the carrier sheet of the company's stored
// sheet; it saves nothing and marks nothing.
void M190Pa01::ValidacionDisco_Click() {
    const forms::LongRun marcha = programaEnMarcha();
    if (!marcha.started()) return;
    SetMousePointer(11);
    try {
        campo(CajaEmpresa).SetFocus();
        if (ValidaDisco190(*this, modulo_.sesion, texto(CajaEmpresa), texto(CajaEjercicio),
                           files::configuredDrives()) == FinAgencia::ConErrores)
            OfreceInformeErrores(InformeValidacion190(modulo_.sesion));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// While one of the agency's programs is open, neither starts again, and the window stays for what follows.
forms::LongRun M190Pa01::programaEnMarcha() {
    return forms::LongRun(*this, QStringLiteral("ProgramaAgencia"),
                          {&control(QStringLiteral("Laser")), &control(QStringLiteral("ValidacionDisco"))},
                          forms::LongRun::Closing::Refused);
}

void M190Pa01::muestraInforme(const QString& ruta) {
    SetMousePointer(11);
    try {
        campo(CajaEmpresa).SetFocus();
        MuestraInformeErrores(ruta);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void M190Pa01::VerErrorDisco_Click() {
    const QString informe = InformeValidacion190(modulo_.sesion);
    if (HayInformeErrores(informe))
        muestraInforme(informe);
    else
        forms::MsgBox(QStringLiteral("No Existen Errores en el Disco "), forms::vbInformation);
}

void M190Pa01::VerErrorLaser_Click() {
    const QString informe = InformeLaser190(modulo_.sesion);
    if (HayInformeErrores(informe))
        muestraInforme(informe);
    else
        forms::MsgBox(QStringLiteral("No Existen Errores en la Impresión en Laser "), forms::vbInformation);
}

// The presenter's sheet of a collective submission from the diskette file of the year: the presenter and the
// counts into their boxes, the declarants' totals, the working date as the signature date. Nothing is saved.
// Its totals are the file's declarants', not its own company's payees: the sheet is in manual mode.
void M190Pa01::Importa_Click() {
    SetMousePointer(11);
    try {
        const QString ruta = modelo190::FicheroDisco190(
            files::configuredDrives(), generales::UnidadDisquete.lee(modulo_.sesion.RegDatosGenerales),
            texto(CajaEjercicio));
        const auto cajas = modelo190::LeeFichero190(ruta);
        ponModo(false);
        for (const auto& [caja, valor] : cajas) EscribeCaja(cajas_, caja, valor);
        AsignaFechaFirma(modulo_, cajas_, cajas_.Indices().CampoFecha, QStringLiteral("F"), 1);
    } catch (const rt::Error& error) {
        forms::MsgBox(QString::number(error.number()) + u' ' + error.description());
    }
    SetMousePointer(0);
}

} // namespace fiscarn
