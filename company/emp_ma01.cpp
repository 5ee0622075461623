/*
 * Runs the window that loads, browses, saves and deletes one company at a time. registro_ is the
 * working copy between the tables and the controls: loading goes through AsignaRegistro and then
 * AsignaRegistro_Nom, saving through guardaOpciones and escribe. The field table carries the
 * boxes, while the option buttons and check boxes are copied by hand in both directions, so a
 * change to one needs both sides. RegistroNuevo, kept in the module, tells Grabar and Borrar_Click
 * whether a code found on file is the company being edited or one stored meanwhile by another
 * terminal.
 */
#include "company/emp_ma01.h"

#include "company/cambio.h"
#include "company/listado_empresas.h"
#include "company/operaciones_empresa.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/transaction.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace firmex {
namespace {

namespace E = campos::Empresas;
namespace N = campos::EmpresasNom;
namespace activa = records::empresa_activa;

const general::MarcoEstandar marco{
    "Empresa",
    {{"Grabar", " Graba Empresa seleccionada "},
     {"Cancela", " Cancela Empresa seleccionada "},
     {"Borrar", " Borra Empresa seleccionada "},
     {"Pendientes", " Relación de Empresas "},
     {"Calculadora"},
     {"Inicio", " Registro inicial "},
     {"Anterior", " Registro anterior "},
     {"Siguiente", " Registro siguiente "},
     {"Fin", " Registro Final "},
     {"Salir", " Salir "}},
};

// These colours hold red in the lowest byte, so 0x0000FF is red and not blue.
constexpr std::uint32_t Negro = 0x000000;
constexpr std::uint32_t Rojo = 0x0000FF;

// The row of an option column that is on; -1 when none is.
int opcionActiva(const forms::Ventana& ventana, const QString& columna) {
    for (int fila : ventana.indexes(columna))
        if (ventana.get<forms::OptionButton>(columna, fila).Value()) return fila;
    return -1;
}

} // namespace

EmpMa01::EmpMa01(SesionFirmex& sesion)
    : VentanaRegistro("EmpMa01", marco, sesion, QString()), sesion_(sesion) {
    build(QStringLiteral("emp_ma01"));
    // The frame's title panel: this window shows no active company.
    control(QStringLiteral("Frame6")).SetVisible(false);
    control(QStringLiteral("SSCommand1")).SetToolTipText(QStringLiteral(" Cambia el código de la empresa "));
    auto& tipos = get<forms::ComboBox>(QStringLiteral("Combo1"));
    for (const TipoIdentificacion& tipo : tiposIdentificacion()) tipos.AddItem(tipo.codigo);

    defineCampos(filas(), numeros());
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaEnCaja(a); });
    on("Combo1", forms::Evento::Click, [this](forms::EventArgs&) {
        const auto& lista = get<forms::ComboBox>(QStringLiteral("Combo1"));
        // A negative index means that no entry of the list is chosen, and the type is then
        // emptied.
        if (lista.ListIndex() < 0)
            ponTipo(QString());
        else
            AsignaTipoIdentificacion(lista.Text());
    });
    on("SSTab1", forms::Evento::Click, [this](forms::EventArgs&) {
        // The box is asked first whether it can take the focus, since the tab can also be changed
        // from code at moments when it cannot.
        if (pestana() == 0 && campo(17).canTakeFocus()) campo(17).SetFocus();
    });
    on("SSTab1", forms::Evento::GotFocus, [this](forms::EventArgs&) { pasaFocoDePestana(); });
    on("Varios", forms::Evento::LostFocus, [this](forms::EventArgs& a) {
        if (a.index == 3) aTab(0);
    });
    general::AlNavegar(*this, [this](general::Movimiento m) { navega(m); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    on("Pendientes", forms::Evento::Click, [this](forms::EventArgs&) { pendientes(); });
    on("SSCommand1", forms::Evento::Click, [this](forms::EventArgs&) { cambioDeCodigo(); });
}

void EmpMa01::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(2001);
    aTab(0);
    // These are a new company's starting values. If the user leaves them alone, guardaOpciones
    // stores "P" as the currency and "1" for the third check box.
    get<forms::OptionButton>(QStringLiteral("ptseuros"), 1).SetValue(true);
    get<forms::CheckBox>(QStringLiteral("Varios"), 3).SetValue(1);
    ponTipo(QStringLiteral("1"));
    AsignaTipoIdentificacion(QStringLiteral("1"));
    cargaConfiguracion(estado());
}

void EmpMa01::onResize() {
    CenterOnScreen();
}

void EmpMa01::onKeyDown(int& keyCode, int shift) {
    // Up from the first box of a tab goes back to the boxes above it, past the tab that hands the focus on.
    if (keyCode == forms::vbKeyUp && shift == 0) {
        const forms::Control* actual = ActiveControl();
        if (actual == &campo(17) || actual == &campo(47) || actual == &control(QStringLiteral("Combo1"))) {
            // The key is used up here: it is zeroed and the base class does not see it, so the
            // focus moves only once.
            keyCode = 0;
            campo(16).SetFocus();
            return;
        }
    }
    VentanaRegistro::onKeyDown(keyCode, shift);
}

void EmpMa01::teclaEscape() {
    if (codigo().trimmed().isEmpty()) {
        Salir();
        return;
    }
    // Escape does not itself move the focus, so the current box goes through its leaving step
    // first; if that refuses, nothing is saved.
    if (dejaCajaActual()) Grabar();
}

// --- Loading ----------------------------------------------------------------------------------------------

void EmpMa01::AsignaRegistro() {
    try {
        // From here on the company counts as one on file, so Grabar does not take its own code for
        // a clash.
        RegistroNuevo() = false;
        // leeEmpresa gets no code: the companies table must already stand on the wanted row, as
        // navega leaves it after a move.
        cambiaRegistro([&](RegistroEmpresa& r) { leeEmpresa(tablas().empresas, r); });
        for (int i = 2; i <= 39; ++i) campo(i).SetForeColor(Negro);
        // campo39 holds the number of the chosen row as text, as guardaOpciones writes it: "0"
        // turns on row 0.
        get<forms::OptionButton>(QStringLiteral("Devolver"), int(rt::Val(registro_.empresa[E::campo39])))
            .SetValue(true);
        get<forms::OptionButton>(QStringLiteral("Ingresar"), int(rt::Val(registro_.empresa[E::campo40])))
            .SetValue(true);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The payroll row is found by the code in the box, so AsignaRegistro must have filled that box
// first. Run the other way round, it would fetch the payroll data of the company shown before.
void EmpMa01::AsignaRegistro_Nom() {
    try {
        control(QStringLiteral("Label4")).setProp("Caption", texto(5));
        dao::Recordset& nominas = tablas().nominas;
        // With no payroll rows at all, the payroll boxes keep what they showed; they are emptied
        // only when the table has rows but none for this company.
        if (nominas.RecordCount() == 0) return;
        bool hay = false;
        cambiaRegistro([&](RegistroEmpresa& r) { hay = leeNominas(nominas, codigo(), r); });
        if (!hay) {
            // The type, the options and the currency keep what they showed.
            for (int i = 40; i <= 48; ++i) ponTexto(i, QString());
            return;
        }
        ponTipo(registro_.nominas[N::campo1]);
        AsignaTipoIdentificacion(registro_.nominas[N::campo1]);
        for (int i = 40; i <= 48; ++i) campo(i).SetForeColor(Negro);
        // Check box k goes with the field k places after campo10, so box 1 reads campo11 and box 3
        // reads campo13. Any value but "1" leaves the box unticked.
        for (int k = 1; k <= 3; ++k)
            get<forms::CheckBox>(QStringLiteral("Varios"), k)
                .SetValue(registro_.nominas[N::campo10 + k] == QLatin1String("1") ? 1 : 0);
        // A value other than "P" or "E" leaves the currency option as it stood, and the next save
        // then stores that option.
        const QString moneda = registro_.nominas[N::campo14];
        if (moneda == QLatin1String("P"))
            get<forms::OptionButton>(QStringLiteral("ptseuros"), 1).SetValue(true);
        if (moneda == QLatin1String("E"))
            get<forms::OptionButton>(QStringLiteral("ptseuros"), 2).SetValue(true);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The controls the field table does not hold, into the record.
void EmpMa01::guardaOpciones() {
    // When no option of the column is on, the record keeps the value it had.
    if (const int fila = opcionActiva(*this, QStringLiteral("Devolver")); fila >= 0)
        registro_.empresa[E::campo39] = QString::number(fila);
    if (const int fila = opcionActiva(*this, QStringLiteral("Ingresar")); fila >= 0)
        registro_.empresa[E::campo40] = QString::number(fila);
    registro_.nominas[N::campo1] = get<forms::ComboBox>(QStringLiteral("Combo1")).Text();
    for (int k = 1; k <= 3; ++k)
        registro_.nominas[N::campo10 + k] = get<forms::CheckBox>(QStringLiteral("Varios"), k).Value() == 1
                                                ? QStringLiteral("1")
                                                : QStringLiteral("0");
    if (get<forms::OptionButton>(QStringLiteral("ptseuros"), 1).Value()) registro_.nominas[N::campo14] = "P";
    if (get<forms::OptionButton>(QStringLiteral("ptseuros"), 2).Value()) registro_.nominas[N::campo14] = "E";
}

// The boxes and the options are both gathered first, so edits not yet saved are included. The
// caller gets a copy, which clearing the window afterwards does not alter.
RegistroEmpresa EmpMa01::registroActual() {
    campos().save();
    guardaOpciones();
    return registro_;
}

// --- Saving -----------------------------------------------------------------------------------------------

bool EmpMa01::Grabar() {
    // CompruebaCodigo returns true when the code must not be saved.
    if (CompruebaCodigo()) return false;
    if (texto(5).trimmed().isEmpty()) {
        forms::MsgBox(QStringLiteral("Es preciso especificar el N.I.F."));
        campo(5).SetFocus();
        return false;
    }
    try {
        QString delegacion;
        // Only a new company is tested: one loaded from file is bound to be found under its own
        // code. The lookup also fills in the name shown in the message.
        if (RegistroNuevo() && hayEmpresa(tablas().empresas, codigo(), &delegacion)) {
            // Another terminal has stored a company under this code since the user chose it.
            forms::MsgBox(QStringLiteral("Otro terminal ha grabado la Ficha:  ") + delegacion.toUpper() +
                          QStringLiteral("  con su mismo código. Por favor cambielo."));
            campo(1).SetForeColor(Rojo);
            campo(1).SetFocus();
            return false;
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
    // The window is cleared only after a successful save, so a failed one leaves the typed data in
    // place to try again.
    if (!VentanaRegistro::Grabar()) return false;
    Cancela_Click();
    return true;
}

// Only the options are gathered here, unlike in registroActual: the texts of the boxes must
// already be in registro_.
void EmpMa01::escribe() {
    guardaOpciones();
    const TablasEmpresa t = tablas();
    dao::inTransaction([&] { escribeEmpresa(t, registro_); });
    // The session takes the new currency after the write, so an exception in the transaction
    // leaves the old one in force.
    estado().IndicadorEuros = registro_.nominas[N::campo14];
}

// --- The bar ----------------------------------------------------------------------------------------------

// After a code that names no company, or a deletion, a step goes to the company beside the code in the box.
void EmpMa01::navega(general::Movimiento movimiento) {
    try {
        // When there is no move, the window keeps its contents and only the focus is put back.
        if (general::MueveRegistro(tablas().empresas, movimiento, codigo())) {
            dao::DBEngine::Idle();
            // This order matters: the first call puts the new code in the box and the second looks
            // up the payroll row by it.
            AsignaRegistro();
            AsignaRegistro_Nom();
            // Kept equal to the code now in the box, which the bar has changed without the user
            // typing it.
            codigoEntrada_ = codigo();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    if (campo(campoActual_).canTakeFocus()) campo(campoActual_).SetFocus();
}

// Also the last step of a save, a deletion and a change of code. The pointer and the two option
// columns are reset after the catch, so they go back to their starting state even when emptying
// the boxes fails.
void EmpMa01::Cancela_Click() {
    SetMousePointer(11);
    try {
        LimpiaCampos(1, 48);
        dao::DBEngine::Idle();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
    get<forms::OptionButton>(QStringLiteral("Devolver"), 0).SetValue(true);
    get<forms::OptionButton>(QStringLiteral("Ingresar"), 0).SetValue(true);
}

void EmpMa01::Borrar_Click() {
    SetMousePointer(11);
    // Taken once, before the question, so that the checks, the answer and the deletion all concern
    // the same code.
    const QString codigoBorrado = codigo();
    try {
        if (!hayEmpresa(tablas().empresas, codigoBorrado)) {
            if (campo(campoActual_).canTakeFocus()) campo(campoActual_).SetFocus();
            forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"));
        } else if (RegistroNuevo()) {
            // The code being prepared for a new company was stored by another terminal meanwhile: that
            // company is not this window's to delete.
        } else if (codigoBorrado == activa::Codigo.lee(estado().RegEmpresaActiva)) {
            forms::MsgBox(
                QStringLiteral("No se pueder dar de baja la empresa cuando se tiene predeterminada. "));
        } else if (forms::MsgBox(QStringLiteral("Se borrarán todos los modelos de la empresa seleccionada "),
                                 forms::vbExclamation + forms::vbOKCancel) == forms::vbOK) {
            // If the deletion throws, the clearing is skipped and the company stays on view.
            daDeBaja(estado(), codigoBorrado);
            Cancela_Click();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void EmpMa01::pendientes() {
    // The code is compared as a number, so an empty code and "00000" both count as no active
    // company.
    if (rt::Val(activa::Codigo.lee(estado().RegEmpresaActiva)) == 0) {
        forms::MsgBox(QStringLiteral("Debe haber una empresa Activa"), forms::vbInformation,
                      QStringLiteral("No hay Empresa Activa"));
        return;
    }
    SetMousePointer(11);
    if (campo(campoActual_).canTakeFocus()) campo(campoActual_).SetFocus();
    // Lets the focus change and pending repaints take effect before the listing starts and holds
    // up the window.
    QApplication::processEvents();
    GeneraPendientes();
    SetMousePointer(0);
}

// Catches its own errors, so pendientes still gets to put the pointer back after a failed listing.
void EmpMa01::GeneraPendientes() {
    try {
        listaEmpresas(estado(), *this);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void EmpMa01::cambioDeCodigo() {
    try {
        const QString actual = codigo();
        // A blank code, or one not yet on file, opens nothing and gives no message: there is no
        // stored company to rename.
        if (!actual.trimmed().isEmpty() && hayEmpresa(tablas().empresas, actual)) {
            if (actual == activa::Codigo.lee(estado().RegEmpresaActiva)) {
                // Its databases are open in the main program for the whole session.
                forms::MsgBox(QStringLiteral(
                    "No se puede cambiar el código de la empresa activa. Elija antes otra empresa activa."));
            } else {
                // The dialog works on this window: it reads the code and the record from here and,
                // on success, calls Cancela_Click before it closes.
                Cambio cambio(*this, sesion_);
                forms::showModal(cambio);
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // The focus goes to the code box whatever happened; after a successful change that box is
    // empty and ready for the next company.
    campo(1).SetFocus();
}

void EmpMa01::aTab(int pestana) {
    get<forms::TabControl>(QStringLiteral("SSTab1")).SetTab(pestana);
}

int EmpMa01::pestana() const {
    return get<forms::TabControl>(QStringLiteral("SSTab1")).Tab();
}

} // namespace firmex
