/*
 * Runs what windows that keep a tax form together with its company have in common: their events,
 * the check before a save or a print, the messages of a save and the choice of the year's table.
 * graba() asks pasoAdmitido() first, then runs the record window's Grabar(), and then reads
 * grabacion_, which anota() fills while the rows are written. modelos() keeps the table of the
 * year in the year box in modelos_, which printing and lookups share. ejercicioBuscado_,
 * ejercicioCifras_ and ajena_ hold the years of the form and figures on screen, so that a year
 * typed over them is noticed.
 */
#include "taxforms/ventana_empresa_modelo.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/declaraciones/grabacion_declaracion.h"
#include "taxforms/modulo_fiscarn.h"

#include "formprint/impresion/cls_impresion.h"
#include "general/ui/bas_general_ventanas.h"
#include "store/schema/database_files.h"
#include "store/schema/ranuras.h"

#include "platform/com/create_object.h"
#include "platform/files/path_lookup.h"
#include "platform/forms/events.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/static_controls.h"
#include "platform/runtime/text.h"

#include <QDir>

namespace fiscarn {
namespace {

// The button's caption is the only record of the mode here: ponModo() writes this text and
// automatico() compares against it, so both must use the same constant.
const QString Auto = QStringLiteral("AUTO");

// The lookup pictures' tooltips.
constexpr std::pair<int, const char*> kConsultas[] = {
    {1, " Consulta de Delegaciones "},
    {2, " Consulta de Administraciones "},
    {4, " Consulta de Empresas "},
    {9, " Consulta de Calles "},
};

} // namespace

VentanaEmpresaModelo::VentanaEmpresaModelo(ModuloFiscarn& modulo, const QString& nombre,
                                           general::MarcoEstandar marco,
                                           const general::Deslizamiento& deslizamiento)
    : VentanaFormulario(nombre, std::move(marco), modulo.ventanas, QString(), deslizamiento),
      modulo_(modulo) {
    on("Text1", forms::Evento::Change, [this](forms::EventArgs& a) {
        if (a.index == 8) get<forms::Label>(QStringLiteral("Label2")).SetCaption(texto(8));
    });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { Image1_Click(a.index); });
    // The press arrives before the click, so OrdenConsulta is already set when Image1_Click runs:
    // 0 for the right button, 1 for any other.
    on("Image1", forms::Evento::MouseDown,
       [this](forms::EventArgs& a) { modulo_.OrdenConsulta = a.button == forms::vbRightButton ? 0 : 1; });
    on("Image1", forms::Evento::MouseMove, [](forms::EventArgs& a) {
        for (const auto& [imagen, ayuda] : kConsultas) {
            if (imagen != a.index) continue;
            float posicion = 0;
            AsignaToolTipModelo(QString::fromUtf8(ayuda), posicion, *a.control);
        }
    });
    // What the print dialog and the diskette window call by name on the window they work for.
    defineProcedure("AsignaEmpresas", [this](std::vector<rt::Variant>&) {
        AsignaEmpresas(QString());
        return rt::Variant();
    });
    // Bound to AsignaModeloImpreso, not to AsignaModelo, so a window can load a form for printing
    // differently from one it shows after a lookup.
    defineProcedure("AsignaModelo", [this](std::vector<rt::Variant>&) {
        AsignaModeloImpreso();
        return rt::Variant();
    });
    // The print dialog's check of each form of a range before it prints any: the form loaded as it stands.
    defineProcedure("ImpresionAdmitida", [this](std::vector<rt::Variant>&) {
        // The rows go into the boxes before the check, because pasoAdmitido judges what the boxes
        // and ajena_ hold at that moment.
        AsignaGuardado();
        return rt::Variant(pasoAdmitido(Paso::Impresion));
    });
}

std::vector<general::NumeroIdentificacion> VentanaEmpresaModelo::numerosDelDeclarante() {
    return {{general::ClaseNumero::Fiscal, {7}, QStringLiteral("del declarante")}};
}

dao::Recordset& VentanaEmpresaModelo::empresas() const {
    return modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos);
}

bool VentanaEmpresaModelo::automatico() const {
    return control(QStringLiteral("Automatico")).prop("Caption").toString() == Auto;
}

void VentanaEmpresaModelo::ponModo(bool automatico) {
    control(QStringLiteral("Automatico")).setProp("Caption", automatico ? Auto : QStringLiteral("MANUAL"));
}

// A taken company code outranks a taken form: if both flags are set, the outcome is
// EmpresaOcupada.
void VentanaEmpresaModelo::anota(const ResultadoGrabacion& resultado) {
    nombreOcupado_ = resultado.nombreOcupado;
    grabacion_ = resultado.empresaOcupada  ? Grabacion::EmpresaOcupada
                 : resultado.modeloOcupado ? Grabacion::ModeloOcupado
                                           : Grabacion::Grabada;
}

// A name of blanks counts as none: code 00001 with a name of three spaces gives "la empresa
// 00001", without empty brackets.
QString EmpresaNombrada(const QString& codigo, const QString& nombre) {
    const QString recortado = rt::Trim(nombre);
    return QStringLiteral("la empresa ") + codigo +
           (recortado.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(recortado));
}

QString FraseEnMayuscula(QString frase) {
    // An empty sentence has no first character to read, hence the test.
    if (!frase.isEmpty()) frase[0] = frase[0].toUpper();
    return frase;
}

QString VentanaEmpresaModelo::empresaNombrada() const {
    return EmpresaNombrada(texto(CajaEmpresa), texto(8));
}

// ajena_ is tested twice on purpose. Before a save, ofreceSalidas() lets the user settle the
// form's year, and a way taken clears ajena_, so the second test lets the check go on; if the user
// leaves the form as it is, ajena_ stays set and the step is refused. A print cannot ask, so it
// goes straight to the second test and shows the reason. antesDeGrabar() is asked for a save
// alone, and the fields of the files come last.
bool VentanaEmpresaModelo::pasoAdmitido(Paso paso) {
    if (ajena_ && paso == Paso::Grabacion) {
        try {
            ofreceSalidas();
        } catch (const rt::Error& error) {
            general::MuestraError(error);
            return false;
        }
    }
    if (ajena_) {
        if (paso == Paso::Impresion) forms::MsgBox(rechazoDeOtroEjercicio(), forms::vbExclamation);
        return false;
    }
    if (paso == Paso::Grabacion && !antesDeGrabar()) return false;
    return camposGrabables() && ficheroAdmitido(paso);
}

VentanaEmpresaModelo::Grabacion VentanaEmpresaModelo::graba() {
    // The order matters: Grabar() does not run at all when the check refuses. After a failure
    // grabacion_ is not read, since it may still hold the outcome of an earlier save.
    if (!pasoAdmitido(Paso::Grabacion) || !VentanaRegistro::Grabar()) return Grabacion::Fallida;
    if (grabacion_ == Grabacion::Grabada) {
        const store::Sesion& s = modulo_.sesion;
        forms::MsgBox(QStringLiteral("Se ha grabado %1, en %2, y los datos de la empresa en %3.")
                          .arg(formaGrabada(), QDir::toNativeSeparators(modelos_.ruta),
                               QDir::toNativeSeparators(files::findPath(s.RutaDatos + schema::kGeneralFile))),
                      forms::vbInformation);
    } else if (grabacion_ == Grabacion::EmpresaOcupada) {
        forms::MsgBox(QStringLiteral("Otro terminal ha grabado la empresa:  ") + nombreOcupado_.toUpper() +
                      QStringLiteral("  con su mismo código. Por favor cambielo."));
        // The red marks the code as taken, and the focus goes to the same box so that another can
        // be typed at once.
        campo(CajaEmpresa).SetForeColor(Rojo);
        campo(CajaEmpresa).SetFocus();
    } else if (grabacion_ == Grabacion::ModeloOcupado) {
        forms::MsgBox(QStringLiteral(
            "Otro terminal ha grabado este modelo antes que usted.\rSe cancelarán los cambios"));
    }
    return grabacion_;
}

QString VentanaEmpresaModelo::ejercicio() const {
    return EjercicioDeLaCaja(modulo_.sesion, texto(CajaEjercicio));
}

dao::Recordset* VentanaEmpresaModelo::modelos() {
    const QString anio = ejercicio();
    // The table is opened again when the year changes, and also when the last attempt found none,
    // so a year's database that appears later is picked up by the next call. A year without one
    // replaces the table held before with nothing.
    if (modelos_.ejercicio != anio || !modelos_.tabla)
        modelos_ = TablaDelEjercicio(modulo_.sesion, anio, ranuraModelo());
    return modelos_.tabla.get();
}

dao::Recordset& VentanaEmpresaModelo::modeloAbierto() const {
    // Error 91 is Visual Basic's "object variable not set": no table has been opened yet, or the
    // last year asked for has no database.
    if (!modelos_.tabla) rt::raise(91);
    return *modelos_.tabla;
}

dao::Recordset& VentanaEmpresaModelo::tablaDeRanura(int ranura) {
    // Slots other than the form's do not depend on the year box and come from the session.
    if (ranura != ranuraModelo()) return modulo_.sesion.tablaAbierta(ranura);
    dao::Recordset* tabla = modelos();
    // 3024 is the DAO error for a file that cannot be found; here it carries the text that names
    // the missing year.
    if (!tabla) throw rt::Error(3024, SinBaseDelEjercicio(modulo_.sesion, ejercicio()));
    return *tabla;
}

bool VentanaEmpresaModelo::buscaEnElEjercicio(const std::function<bool(dao::Recordset&)>& busca) {
    // Year and search are noted before the table is opened, so they hold even when the year has no
    // database or no such form. otroEjercicio() then compares with the last year tried, not the
    // last one found.
    ejercicioBuscado_ = ejercicio();
    busqueda_ = busca;
    dao::Recordset* tabla = modelos();
    return tabla && busca(*tabla);
}

bool VentanaEmpresaModelo::otroEjercicio() const {
    // An empty ejercicioBuscado_ means that no form has been looked up, and then no year counts as
    // another.
    return !ejercicioBuscado_.isEmpty() && ejercicio() != ejercicioBuscado_;
}

bool VentanaEmpresaModelo::cifrasDeOtroEjercicio() const {
    return !ejercicioCifras_.isEmpty() && ejercicio() != ejercicioCifras_;
}

bool VentanaEmpresaModelo::cifrasDelEjercicio(const QString& aviso) {
    const QString anio = ejercicio();
    QString motivo;
    // A missing database is reported ahead of a mismatch of years. With figures of 2023 and 2024
    // in the box, and a database for 2024, `aviso` is filled with 2023 and 2024, in that order.
    if (!modelos())
        motivo = SinBaseDelEjercicio(modulo_.sesion, anio) + QStringLiteral(": no se ha grabado nada.");
    else if (cifrasDeOtroEjercicio())
        motivo = aviso.arg(ejercicioCifras_, anio);
    if (motivo.isEmpty()) return true;
    forms::MsgBox(motivo, forms::vbExclamation);
    campo(CajaEjercicio).SetFocus();
    return false;
}

// The dialog reads the form's slot and the tax-forms database from the arrays it is given: the year's.
void VentanaEmpresaModelo::imprimeEnDialogo(const QString& periodo) {
    store::Sesion& s = modulo_.sesion;
    session::RecordsetArray tablas = s.MiT;
    std::shared_ptr<dao::Database> base = s.MiBD;
    if (modelos()) {
        // The form's slot must hold the table of the year on screen, or the dialog would print
        // from the session's. When that year has no database, the session's tables and database
        // are passed on as they are.
        tablas[std::size_t(ranuraModelo())] = modelos_.tabla;
        if (modelos_.base) base = modelos_.base;
    }
    auto impresion = com::CreateObject<impresion::ClsImpresion>(impresion::kClsImpresionClassId);
    impresion->Carga_Impresion(this, QStringLiteral("Imprimir"), base, s.MiBE, tablas, modulo_.Periodicidad,
                               modulo_.TablaModelo, texto(CajaEmpresa), texto(8), periodo);
}

void VentanaEmpresaModelo::onActivate() {
    // The focus moves only while CampoActual() gives 0, so coming back to the window does not take
    // the user out of another box.
    if (CampoActual() == 0 && campo(CajaEmpresa).canTakeFocus()) campo(CajaEmpresa).SetFocus();
}

void VentanaEmpresaModelo::onUnload(int& cancel) {
    // What the boxes hold is saved by Grabar alone: leaving asks nothing.
    sinCambios();
    VentanaFormulario::onUnload(cancel);
}

void VentanaEmpresaModelo::onKeyDown(int& keyCode, int shift) {
    // F5 and F8 press their buttons, and the key still reaches the box.
    if (keyCode == forms::vbKeyF5) Mantenimiento_Click();
    if (keyCode == forms::vbKeyF8) Automatico_Click();
    VentanaFormulario::onKeyDown(keyCode, shift);
}

} // namespace fiscarn
