// The return window's rows: showing the company and the return, the save of both, deleting and emptying.
#include "taxforms/declaraciones/ventana_declaracion.h"

#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/core/forma_pago.h"
#include "taxforms/declaraciones/grabacion_declaracion.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace fiscarn {
namespace {

namespace empresa = campos::Empresas;
namespace generales = records::datos_generales;

// The company row a save writes: the code and the declarant's fields.
constexpr int CamposEmpresa = empresa::campo15 + 1;

} // namespace

// The box holding the amount to pay or recover: the result box where the layout has one (an index
// above 0), otherwise the total box. AsignaModelo keeps its text in ImporteFormateado, and
// LimpiaCasillas forgets that text when this same box is emptied.
int VentanaDeclaracion::cajaImporte() const {
    return diseno_.cajaResultado > 0 ? diseno_.cajaResultado : diseno_.cajaTotal;
}

// Seeks by the company and period boxes, in the table buscaEnElEjercicio hands to the lambda.
// Borrar_Click deletes, and Laser_Click marks as printed, only after it has answered true.
bool VentanaDeclaracion::buscaModelo() {
    return buscaEnElEjercicio([this](dao::Recordset& tabla) {
        return BuscaDeclaracion(tabla, texto(CajaEmpresa), texto(CajaPeriodo));
    });
}

// Shows the row the return table already stands on; it does no seek, so the caller must have found
// the row first. Clearing ModeloNuevo is what makes a later escribe hand the return over as a
// stored row and not a new one.
void VentanaDeclaracion::AsignaModelo(const QString&) {
    try {
        modulo_.ModeloNuevo = false;
        dao::Recordset& tabla = modeloAbierto();
        rellena([&] {
            filaModelo_[CajaEjercicio - 3] =
                ejercicioDeLaFila(general::QuitaNulo(tabla.value(CajaEjercicio - 3)));
            // Box i is field i - DesfaseCampo, both in the table and in filaModelo_. The company
            // and year boxes have an offset of their own, 3, so they cannot join this loop.
            for (int i = PrimeraCajaModelo; i <= diseno_.cajas; ++i)
                filaModelo_[i - DesfaseCampo] = general::QuitaNulo(tabla.value(i - DesfaseCampo));
        });
        for (int i = PrimeraCajaModelo; i <= diseno_.cajas; ++i) campo(i).SetForeColor(Negro);
        // What the payment marks assign again is the stored return's own total, before any box is left.
        ImporteFormateado = texto(cajaImporte());
        // The last field keeps the calculation mode.
        ponModo(general::QuitaNulo(tabla.value(filaModelo_.size() - 1)) != u"M");
        CargaCuentasModelo(modulo_, cajas_, tabla);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// Like AsignaModelo, works on the current row, here of the companies' table, and leaves the seek
// to the caller.
void VentanaDeclaracion::AsignaEmpresas(const QString&) {
    try {
        modulo_.EmpresaNueva = false;
        dao::Recordset& tabla = empresas();
        // The company's code goes into the return row as well, since both rows carry it; escribe
        // copies it back the other way before a save.
        rellena([&] {
            for (int c = 0; c < CamposEmpresa; ++c) filaEmpresa_[c] = general::QuitaNulo(tabla.value(c));
            filaModelo_[CajaEmpresa - 3] = filaEmpresa_[empresa::campo0];
        });
        // The year and period boxes lie among the declarant's but belong to the return, so their
        // colour is left alone. The company box must turn black again: consultaTabla stops when it
        // finds it red.
        for (int i = 1; i <= UltimaCajaDeclarante; ++i)
            if (i != CajaEjercicio && i != CajaPeriodo) campo(i).SetForeColor(Negro);
        CargaCuentasEmpresa(modulo_);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The period comes after the base class has done its part, so the box ends with the period as the
// row stores it.
void VentanaDeclaracion::AsignaGuardado() {
    VentanaEmpresaModelo::AsignaGuardado();
    ponTexto(CajaPeriodo, general::QuitaNulo(modeloAbierto().value(campos::M110::campo3)));
}

// The company row and the return row, which lie in two database files, in one transaction.
void VentanaDeclaracion::escribe() {
    // The code on screen is held in the return row; copying it here keeps the two rows under one
    // company.
    filaEmpresa_[empresa::campo0] = filaModelo_[CajaEmpresa - 3];
    // The cut after campo15 leaves out the bank accounts, which consultaCuentas reads from campo16
    // on: a save hands over the declarant's fields alone.
    FilasDeclaracion filas{
        filaEmpresa_.mid(0, CamposEmpresa), filaModelo_, modulo_.EmpresaNueva, modulo_.ModeloNuevo, {}};
    // The mode is set on the copy to be written, not on filaModelo_. AsignaModelo takes whatever
    // is not "M" for automatic, so a row with this field empty opens in automatic mode.
    filas.modelo.last() = automatico() ? QStringLiteral("A") : QStringLiteral("M");
    const ResultadoGrabacion r = GrabaEmpresaModelo(empresas(), tablaDeRanura(diseno_.tabla), filas);
    anota(r);
    // Stored now, unless another terminal's: the window's own company on a save tried again.
    if (!r.empresaOcupada) modulo_.EmpresaNueva = false;
}

// The message depends on the layout: with groups of boxes the figures can be extracted again with
// F5, without them the user can only correct the year or start over. %1 is the year of the
// figures, %2 that of the return.
bool VentanaDeclaracion::antesDeGrabar() {
    const QString aviso =
        diseno_.grupos.empty()
            ? QStringLiteral("Las casillas de la liquidación son de la declaración del ejercicio %1, y la "
                             "declaración es del ejercicio %2: no se ha grabado nada. Escriba %1 en el "
                             "ejercicio, o empiece con Cancelar la declaración del ejercicio %2.")
            : QStringLiteral(
                  "Las casillas de la liquidación son del ejercicio %1, y la declaración es del "
                  "ejercicio %2: no se ha grabado nada. Pulse F5 para extraerlas del ejercicio %2, "
                  "o escriba %1 en el ejercicio.");
    if (!cifrasDelEjercicio(aviso)) return false;
    // Sums only once the year has been accepted, and only in automatic mode: in manual mode the
    // amounts typed are saved as they stand.
    if (automatico()) CALCULOS();
    return true;
}

// One arg call fills the four places in a single pass, so a company name that itself contained
// "%3" would stay as written.
QString VentanaDeclaracion::formaGrabada() const {
    return QStringLiteral("el %1 de %2, ejercicio %3, periodo %4")
        .arg(QString::fromUtf8(diseno_.titulo), empresaNombrada(), texto(CajaEjercicio), texto(CajaPeriodo));
}

// A return row held by another user also counts as done here, the same two results after which
// Laser_Click empties the window.
bool VentanaDeclaracion::grabarEmpresaModelo() {
    const Grabacion g = graba();
    return g == Grabacion::Grabada || g == Grabacion::ModeloOcupado;
}

bool VentanaDeclaracion::Grabar() {
    if (!dejaCajaActual()) return false;
    QApplication::processEvents();
    SetMousePointer(11);
    // CompruebaSeleccion answers true when something is missing, hence the negation; the save is
    // then not even tried, and the boxes keep their contents.
    const bool grabado =
        !CompruebaSeleccion(CajaEmpresa, CajaEjercicio, CajaPeriodo) && grabarEmpresaModelo();
    if (grabado) Cancela_Click();
    SetMousePointer(0);
    return grabado;
}

// The return shown goes at once, without a question, wherever it lies.
void VentanaDeclaracion::Borrar_Click() {
    SetMousePointer(11);
    try {
        const bool ajena = deOtroEjercicio();
        // The two branches differ in when they delete: borraDeOtroEjercicio has already done it by
        // the time the condition is known, while buscaModelo only finds the row, which is deleted
        // below.
        if (ajena ? !borraDeOtroEjercicio() : !buscaModelo()) {
            enfocaCampoActual();
            QApplication::processEvents();
            forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"));
        } else {
            // A row another terminal stored for a return this window took for new is not this window's.
            if (!ajena && !modulo_.ModeloNuevo) modelos()->Delete();
            Cancela_Click();
        }
        dao::DBEngine::Idle();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaDeclaracion::Cancela_Click() {
    SetMousePointer(11);
    // Emptying comes before the tax office is filled in: it starts at box 1 and would wipe the
    // three boxes AsignaDelegacionGeneral writes.
    LimpiaCasillas(1, diseno_.cajas);
    AsignaDelegacionGeneral(1, 2, 3);
    try {
        campo(CajaEmpresa).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    dao::DBEngine::Idle();
    SetMousePointer(0);
}

// What the window remembers about a box goes only when that box is within the range. Emptying from
// PrimeraCajaModelo on, as consultaTabla does, therefore keeps EmpresaAnterior and the company
// shown.
void VentanaDeclaracion::LimpiaCasillas(int primera, int ultima) {
    try {
        for (int i = primera; i <= ultima; ++i) {
            ponTexto(i, QString());
            campo(i).SetForeColor(Negro);
            if (i == CajaEmpresa) EmpresaAnterior.clear();
            if (i == CajaPeriodo) {
                PeriodoAnterior.clear();
                olvidaModelo();
            }
            if (i == cajaImporte()) ImporteFormateado.clear();
            if (i == PrimeraCajaModelo) olvidaCifras();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The three arguments are box numbers, not values; the texts come from the session's general data
// record.
void VentanaDeclaracion::AsignaDelegacionGeneral(int delegacion, int administracion, int codigo) {
    try {
        const files::Record& generalesRegistro = modulo_.sesion.RegDatosGenerales;
        ponTexto(delegacion, generales::Delegacion.lee(generalesRegistro));
        ponTexto(administracion, generales::Administracion.lee(generalesRegistro));
        ponTexto(codigo, generales::CodigoDelegacion.lee(generalesRegistro));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// Answers true when the selection is NOT complete, after telling the first thing missing and
// moving the focus to it. An error during the check gives true as well, so a caller goes on only
// after false.
bool VentanaDeclaracion::CompruebaSeleccion(int empresa, int ejercicio, int periodo) {
    try {
        const QString codigo = texto(empresa);
        int falta = 0;
        const char* aviso = nullptr;
        // The code needs its five characters and a value other than zero: "00012" passes, "12" and
        // "00000" do not.
        if (codigo.size() != 5 || rt::Val(codigo) == 0)
            falta = empresa, aviso = "Es preciso seleccionar empresa";
        else if (texto(ejercicio).isEmpty())
            falta = ejercicio, aviso = "Es preciso seleccionar Año";
        else if (rt::Val(texto(periodo)) == 0) // a period's code ("03", "1T") by its leading number
            falta = periodo, aviso = "Es preciso seleccionar Periodo";
        if (!aviso) return false;
        forms::MsgBox(QString::fromUtf8(aviso));
        campo(falta).SetFocus();
    } catch (const rt::Error& error) {
        // A check that could not be made is no complete selection.
        general::MuestraError(error);
    }
    return true;
}

} // namespace fiscarn
