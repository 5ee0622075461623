// The return window's printing through the tax agency's program, its error file and the printed mark.
#include "taxforms/declaraciones/ventana_declaracion.h"

#include "taxforms/declaraciones/laser_110.h"
#include "taxforms/impreso/marca_impreso.h"
#include "taxforms/informe_errores.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/programa_agencia.h"

#include "general/ui/bas_general_ventanas.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/files/file_steps.h"
#include "platform/files/path_lookup.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace fiscarn {
// The print dialog of the printing library over this window, for the company and period on screen, saved
// first when its key is complete. The dialog loads each return it prints into the window: once it closes, the
// window shows the saved return again, or is emptied when nothing was saved.
void VentanaDeclaracion::Impresora_Click() {
    if (diseno_.avisoImpresora) return avisaSinImpresion(diseno_.avisoImpresora);
    // The box being typed in is left first, as a save leaves it: a year typed is looked up.
    if (!dejaCajaActual()) return;
    SetMousePointer(11);
    try {
        QApplication::processEvents();
        modulo_.FormularioModelo = this;
        QApplication::processEvents();
        modulo_.EmpresaImpresion.clear();
        modulo_.PeriodoImpresion.clear();
        const bool completa = cifra(CajaEmpresa) != 0 && cifra(CajaEjercicio) != 0 && numeroDePeriodo() != 0;
        if (completa && !grabarEmpresaModelo()) return SetMousePointer(0);
        const QString anio = texto(CajaEjercicio);
        if (completa) {
            modulo_.EmpresaImpresion = texto(CajaEmpresa);
            modulo_.PeriodoImpresion = texto(CajaPeriodo);
        }
        imprimeEnDialogo(texto(CajaPeriodo));
        if (modulo_.PeriodoImpresion.isEmpty()) {
            Cancela_Click();
        } else {
            // The saved return is sought in its own year, whatever the dialog left in the year box.
            ponTexto(CajaEjercicio, anio);
            dao::Recordset& tablaEmpresas = empresas();
            tablaEmpresas.Seek(QStringLiteral("="), modulo_.EmpresaImpresion);
            const bool hayEmpresa = !tablaEmpresas.NoMatch();
            dao::Recordset& tabla = tablaDeRanura(diseno_.tabla);
            tabla.Seek(QStringLiteral("="), modulo_.EmpresaImpresion, modulo_.PeriodoImpresion);
            const bool hayModelo = !tabla.NoMatch();
            dao::DBEngine::Idle();
            if (hayEmpresa) AsignaEmpresas();
            if (hayModelo) {
                AsignaModelo();
                ponTexto(CajaEjercicio, general::QuitaNulo(tabla.value(campos::M110::campo2)));
                ponTexto(CajaPeriodo, general::QuitaNulo(tabla.value(campos::M110::campo3)));
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// A layout the tax agency has not published for printing: the button says so and changes nothing.
void VentanaDeclaracion::avisaSinImpresion(const char* aviso) {
    forms::MsgBox(QString::fromUtf8(aviso), forms::vbInformation);
}

QString VentanaDeclaracion::ficheroErrores() const {
    return modulo_.sesion.RutaPrograma + QStringLiteral("ERRORES.TXT");
}

// The tax agency's program prints from the file M110 and leaves ERRORES.TXT when it refuses it. Only a run
// that ended by itself with no error file saves the return, and only a return the save stored is marked
// printed; a crash, a failing exit code, a run the user stopped or the limit saves nothing.
void VentanaDeclaracion::Laser_Click() {
    if (diseno_.avisoLaser) return avisaSinImpresion(diseno_.avisoLaser);
    // The box being typed in is left first, as a save leaves it: one that refuses its text keeps the focus.
    if (!dejaCajaActual()) return;
    const forms::LongRun marcha(*this, QStringLiteral("Laser"), {&control(QStringLiteral("Laser"))},
                                forms::LongRun::Closing::Refused);
    if (!marcha.started()) return;
    SetMousePointer(11);
    try {
        campo(CajaEmpresa).SetFocus();
        // The input is the boxes as they stand: summed first, as the save after the run sums them, and
        // only what that save would take, and the input can carry, is printed.
        if (!CompruebaSeleccion(CajaEmpresa, CajaEjercicio, CajaPeriodo) && pasoAdmitido(Paso::Grabacion)) {
            // Without the agency's program nothing is written: neither its input nor the old error file go.
            sys::requiredCommand(sys::Programa::Modelo110);
            files::removeFile(files::findPath(ficheroErrores()));
            const QString entrada = modulo_.sesion.RutaPrograma + QStringLiteral("M110");
            EscribeFicheroLaser(entrada, LineaLaser110(cajas_));
            const TrabajoAgencia trabajo{
                QStringLiteral("Impresión en láser del modelo 110"),
                QStringLiteral("no se ha grabado la declaración ni se ha marcado como impresa"),
                ficheroErrores()};
            // A run that did not end well has been told, and the window keeps the return.
            const FinAgencia fin = EjecutaProgramaAgencia(
                *this, sys::Programa::Modelo110,
                ArgumentosLaser(files::findPath(entrada), modulo_.sesion.RegDatosGenerales), QString(),
                trabajo);
            if (fin == FinAgencia::ConErrores) {
                OfreceInformeErrores(ficheroErrores());
            } else if (fin == FinAgencia::SinErrores) {
                const Grabacion g = graba();
                // The mark before the window is emptied: a row another user holds is named by its period.
                if (g == Grabacion::Grabada && buscaModelo()) MarcaImpreso(diseno_.tabla);
                if (g == Grabacion::Grabada || g == Grabacion::ModeloOcupado) Cancela_Click();
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaDeclaracion::VerErrorLaser_Click() {
    SetMousePointer(11);
    try {
        campo(CajaEmpresa).SetFocus();
        if (HayInformeErrores(ficheroErrores()))
            muestraErrores();
        else
            forms::MsgBox(QStringLiteral("No Existen Errores en la Impresión en Laser "),
                          forms::vbInformation);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The error file in the text editor, unless the editor this program started is still open.
void VentanaDeclaracion::muestraErrores() {
    campo(CajaEmpresa).SetFocus();
    MuestraInformeErrores(ficheroErrores());
}

bool VentanaDeclaracion::ficheroAdmitido(Paso) {
    if (diseno_.avisoLaser) return true;
    try {
        LineaLaser110(cajas_);
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

bool VentanaDeclaracion::MarcaImpreso(int tabla) {
    return fiscarn::MarcaImpreso(tablaDeRanura(tabla), empresas(), texto(CajaPeriodo));
}

} // namespace fiscarn
