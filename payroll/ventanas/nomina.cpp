/*
 * Builds the payslip window and runs its buttons, record browsing, saving, deleting and printing.
 * Data travels in two steps: campos().show() and campos().save() move it between the boxes and
 * registro_, while RegistroNomina::lee and GrabaNomina move it between registro_ and the database.
 * Any code that needs the payslip or its key from the screen as a record therefore goes through
 * AsignaNomina first. claveMostrada_ and guardada_ record which payslip is on the screen and
 * whether it is a stored one; showing, clearing and leaving the situation box keep them in step,
 * and printing depends on guardada_.
 */
#include "payroll/ventanas/nomina.h"

#include "payroll/ventanas/cajas_nomina.h"
#include "payroll/ventanas/guarda_nomina.h"
#include "store/records/carga_configuracion.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/scroll_bar.h"

#include <QCoreApplication>

namespace rendak {
namespace {

const general::MarcoEstandar marco{
    "Nómina",
    {{"Grabar", " Graba los datos de la Nómina "},
     {"Cancela"},
     {"Borrar", " Borra los datos de la Nómina "},
     {"Calculadora"},
     {"Impresora", "Imprime multiples nóminas"},
     {"Inicio", " Registro inicial "},
     {"Anterior", " Registro anterior "},
     {"Siguiente", " Registro siguiente "},
     {"Fin", " Registro final "},
     {"Salir"}},
};

// What the user is told when a save fails, after the error itself.
const QString AvisoGrabacion =
    QStringLiteral("La nómina no se ha grabado: la nómina guardada y su histórico siguen como estaban.");

constexpr int AyudaNomina = 30005;

// The lists of the screen: the payslip type and the types of the three sick-leave rows.
bool esLista(int indice) {
    // The sick-leave lists stand one row's width apart, so only a remainder of 0 marks one. With
    // the lists at 157, 163 and 169, box 163 gives (163 - 157) % 6 = 0 and is a list, while 164
    // gives 1 and is a text box. The upper bound matters: 175 also gives 0 but lies past the third
    // row.
    return indice == caja::Tipo ||
           (indice >= caja::TipoIT && indice < caja::TipoIT + caja::FilasIT * caja::CajasPorFilaIT &&
            (indice - caja::TipoIT) % caja::CajasPorFilaIT == 0);
}

} // namespace

// The window keeps a reference to the session inside sesion, so that session must outlive it.
Nomina::Nomina(general::SesionLibreria& sesion, Impresion impresion)
    : VentanaRegistro("Nomina", marco, sesion, AvisoGrabacion), sesion_(sesion.sesion),
      impresion_(std::move(impresion)) {
    // The controls are looked up by name and index from here on, so the form has to be built
    // first.
    build(QStringLiteral("nomina"));
    auto& tipos = get<forms::ComboBox>(QStringLiteral("Combo1"), caja::Tipo);
    // ponTipo may choose an entry by exact text, so these must be spelled as the table stores
    // them.
    for (const char* t : {"N", "P", "A", "AP"}) tipos.AddItem(QString::fromLatin1(t));
    for (int fila = 0; fila < caja::FilasIT; ++fila) {
        auto& lista =
            get<forms::ComboBox>(QStringLiteral("Combo1"), caja::TipoIT + fila * caja::CajasPorFilaIT);
        for (const char* t : {"1", "2", "3"}) lista.AddItem(QString::fromLatin1(t));
    }
    control(QStringLiteral("VScroll1")).SetTabStop(false);
    control(QStringLiteral("ImpPantalla"))
        .SetToolTipText(QStringLiteral("Imprime la nómina que esta en pantalla"));
    control(QStringLiteral("Image2"), 0).SetToolTipText(QStringLiteral(" Nóminas guardadas del trabajador "));

    // filas() runs in the body, not in the base initializer, because each row keeps a reference to
    // registro_ and sesion_, which exist only once the members are constructed. For the same
    // reason registro_ is always assigned in place.
    defineCampos(filas(), {{general::ClaseNumero::Fiscal, {caja::CifEmpresa}, QStringLiteral("de la empresa")},
                           {general::ClaseNumero::SeguridadSocial,
                            {caja::CuentaCotizacion},
                            QStringLiteral("de la cuenta de cotización")},
                           {general::ClaseNumero::Fiscal, {caja::NifTrabajador}, QStringLiteral("del trabajador")},
                           {general::ClaseNumero::SeguridadSocial,
                            {caja::Afiliacion},
                            QStringLiteral("del número de afiliación")}});
    on("Text1", forms::Evento::Change, [this](forms::EventArgs& a) { cambia(a.index); });
    // The handler serves the whole Combo1 array; teclaTipoIT itself lets the payslip type list
    // through untouched.
    on("Combo1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaTipoIT(a); });
    general::AlNavegar(*this, [this](general::Movimiento m) { navega(m); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { imprime(impresion_.seleccion); });
    on("ImpPantalla", forms::Evento::Click, [this](forms::EventArgs&) { imprimePantalla(); });
}

void Nomina::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(AyudaNomina);
    muestraEmpresaActiva(sesion_);
    // Tab and Enter run through the payslip in field order.
    for (int i = caja::Primera; i <= caja::Ultima; ++i) controlCampo(i).SetTabIndex(i);
    // A failure here is told and the window still opens; moneda_ then stays empty, which counts as
    // neither "P" nor "E", and the euro box and its label are hidden.
    try {
        // The library entry hands over no paths: the data folder comes from here.
        records::CargaConfiguracion(sesion_);
        moneda_ = LeeMonedaEmpresa(sesion_);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    const bool pesetas = moneda_ == QLatin1String("P");
    control(QStringLiteral("Text2")).SetVisible(pesetas);
    control(QStringLiteral("Label3")).SetVisible(pesetas);
    desplaza(0);
}

// Text boxes and lists are two control arrays sharing one numbering, the field's index, so an
// index alone decides the array. A list added to the field table must also be recognised by
// esLista.
forms::Control& Nomina::controlCampo(int indice) const {
    return control(esLista(indice) ? QStringLiteral("Combo1") : QStringLiteral("Text1"), indice);
}

QString Nomina::caja(int indice) const {
    return esLista(indice) ? tipo(indice) : texto(indice);
}

void Nomina::ponCaja(int indice, const QString& valor) {
    if (esLista(indice))
        ponTipo(indice, valor);
    else
        ponTexto(indice, valor);
}

void Nomina::avisa(const QString& mensaje) {
    forms::MsgBox(mensaje, forms::vbExclamation);
}

// The pointer can be null, which navega tests. MuestraNomina dereferences it, so its callers must
// already have the table open and placed on a row.
dao::Recordset* Nomina::tabla() const {
    return sesion_.tabla(ranuras::Nomina).get();
}

void Nomina::teclaEscape() {
    // Without a complete key there is nothing that could be stored, so Escape just closes. The
    // call also copies the boxes into registro_.
    if (!AsignaNomina().claveCompleta()) {
        Salir();
        return;
    }
    // The box with the focus has not been left yet; if leaving it is refused, the window stays
    // open.
    if (!dejaCajaActual()) return;
    Grabar();
    Salir();
}

// --- Showing and clearing ----------------------------------------------------------------------------------

void Nomina::LimpiaCampos(int primero, int ultimo) {
    for (int i = primero; i <= ultimo; ++i) {
        if (esLista(i))
            get<forms::ComboBox>(QStringLiteral("Combo1"), i).SetListIndex(-1);
        else
            ponTexto(i, QString());
    }
}

void Nomina::Cancela_Click() {
    desplaza(0);
    LimpiaCampos(caja::Primera, caja::Ultima);
    // An empty string equals no key on the screen, since even blank boxes give "|||". Typing the
    // same key again therefore loads the payslip afresh.
    claveMostrada_.clear();
    guardada_ = false;
    campo(caja::Mes).SetFocus();
}

void Nomina::MuestraRegistro(const RegistroNomina& registro) {
    LimpiaCampos(caja::Primera, caja::Ultima);
    // The field rows read from registro_, so it must be filled before show().
    registro_ = registro;
    campos().show();
    // Taken from the boxes after show(), so that it is written just as dejaSituacion will compare
    // it, for example "03|N|0012|01". An equal key makes dejaSituacion return before it clears
    // what the user has edited.
    claveMostrada_ = claveEnPantalla();
    guardada_ = true;
}

void Nomina::MuestraNomina() {
    desplaza(0);
    MuestraRegistro(RegistroNomina::lee(*tabla()));
    campo(caja::Mes).SetFocus();
}

RegistroNomina Nomina::AsignaNomina() {
    // Overwrites registro_ with the boxes, even when the caller only wants the key; the caller
    // receives a copy.
    campos().save();
    return registro_;
}

// --- Saving and deleting
// ------------------------------------------------------------------------------------

bool Nomina::ValidaCabecera() {
    struct Parte {
        int caja;
        const char* mensaje;
    };
    static constexpr Parte partes[] = {
        {caja::Mes, "Debe introducir el Mes"},
        {caja::Tipo, "Debe seleccionar el tipo de nómina "},
        {caja::Trabajador, "Debe introducir el número de trabajador"},
        {caja::Situacion, "Debe introducir el número de Situación"},
    };
    for (const Parte& parte : partes) {
        // Only blanks are caught here; the month's range is checked when its box is left.
        if (!caja(parte.caja).trimmed().isEmpty()) continue;
        avisa(QString::fromUtf8(parte.mensaje));
        controlCampo(parte.caja).SetFocus();
        return false;
    }
    return true;
}

// The advance and in-kind boxes are stored as the history rows of their own concepts: a line of the same
// concept would store a second row under one key.
bool Nomina::ValidaConceptosDeCasilla() {
    struct Casilla {
        int caja;
        const char* concepto;
        const char* nombre;
    };
    static constexpr Casilla casillas[] = {
        {caja::Anticipos, "151", "Anticipos"},
        {caja::RetencionEspecie, "195", "Valor productos en especie"},
    };
    for (const Casilla& casilla : casillas) {
        if (general::ConvierteNumero(caja(casilla.caja)) == 0) continue;
        for (int i = caja::Primera; i <= caja::Ultima; ++i) {
            // A line is code, text and amount, so i + 2 is the amount of the code in box i. With
            // 50 in the advances box, a line with code 151 and amount 20 stops the save, while the
            // same line with amount 0 passes.
            if (!caja::esCodigoConcepto(i) || caja(i).trimmed() != QLatin1String(casilla.concepto) ||
                general::ConvierteNumero(caja(i + 2)) == 0)
                continue;
            avisa(
                QStringLiteral("El concepto %1 ya se graba con la casilla \"%2\": quítelo de la línea o deje "
                               "la casilla a cero.")
                    .arg(QLatin1String(casilla.concepto), QString::fromUtf8(casilla.nombre)));
            controlCampo(i).SetFocus();
            return false;
        }
    }
    return true;
}

bool Nomina::Grabar() {
    if (!ValidaCabecera() || !ValidaConceptosDeCasilla()) return false;
    if (!VentanaRegistro::Grabar()) return false;
    // Reached only after a successful save, so a refused or failed one keeps what was typed.
    Cancela_Click();
    return true;
}

void Nomina::escribe() {
    // Stores registro_, not the boxes, so the boxes must have been saved into it beforehand.
    GrabaNomina(sesion_, registro_, moneda_);
}

void Nomina::Borrar_Click() {
    try {
        const std::vector<rt::Variant> clave = AsignaNomina().clave();
        if (!ExisteNomina(sesion_, clave)) {
            avisa(QStringLiteral("No existe el Registro que se pretende borrar"));
        } else {
            // "No" is the default button, so a stray Enter deletes nothing. Refusing returns at
            // once and keeps the screen, whereas a key with no stored payslip goes on to clear it.
            if (forms::MsgBox(QStringLiteral(
                                  "Se borrará la nómina que se muestra, con su histórico. ¿Desea continuar?"),
                              forms::vbQuestion + forms::vbYesNo + forms::vbDefaultButton2) != forms::vbYes)
                return;
            SetMousePointer(11);
            BorraNomina(sesion_, clave);
            SetMousePointer(0);
        }
        Cancela_Click();
    } catch (const rt::Error& error) {
        // BorraNomina may raise after the pointer was changed, so it is restored here too.
        SetMousePointer(0);
        general::MuestraError(error);
    }
}

// --- The bar ----------------------------------------------------------------------------------------------

void Nomina::navega(general::Movimiento movimiento) {
    SetMousePointer(11);
    try {
        dao::Recordset* nominas = tabla();
        // When there is no row to move to, the screen stays as it is.
        if (nominas && general::MueveRegistro(*nominas, movimiento)) {
            dao::DBEngine::Idle();
            MuestraNomina();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

bool Nomina::tieneNomina() const {
    // Header and worker data alone do not count as a payslip: without a stored one, it takes a
    // concept code or a total other than zero.
    if (guardada_) return true;
    for (int i = caja::Primera; i <= caja::Ultima; ++i)
        if (caja::esCodigoConcepto(i) && !caja(i).trimmed().isEmpty()) return true;
    for (int i : {caja::TotalDevengado, caja::TotalDeducir, caja::Liquido})
        if (general::ConvierteNumero(caja(i)) != 0) return true;
    return false;
}

QString Nomina::sinNominaGuardada() const {
    // The text must go on starting with "E", because imprimePantalla swaps its first letter for a
    // lower-case one to continue a sentence. The single arg call fills all four places in one
    // pass, so a typed "%1" is not replaced again.
    return QStringLiteral("Esta ventana no tiene grabada ninguna nómina del mes %1, tipo %2, trabajador %3, "
                          "situación %4. Las nóminas que calcula el programa no se graban aquí: se ven y se "
                          "imprimen en Nóminas › Cálculo de Nóminas, con sus botones Pantalla e Impresora.")
        .arg(texto(caja::Mes).trimmed(), tipo(caja::Tipo), texto(caja::Trabajador).trimmed(),
             texto(caja::Situacion).trimmed());
}

// A screen without a payslip prints nothing: an empty form printed would pass for a payslip.
void Nomina::imprimePantalla() {
    if (tieneNomina()) {
        imprime(impresion_.pantalla);
        return;
    }
    const QString clave = claveEnPantalla();
    // Four blank key parts joined by bars give "|||", which separates an empty window from a key
    // without a payslip.
    forms::MsgBox(QStringLiteral("No se imprime nada: ") +
                      (clave == QLatin1String("|||")
                           ? QStringLiteral("la ventana no tiene ninguna nómina. Dé el mes, el tipo, el "
                                            "trabajador y la situación de una nómina grabada, o teclee una.")
                           : sinNominaGuardada().replace(0, 1, QStringLiteral("e"))),
                  forms::vbExclamation);
}

void Nomina::imprime(const std::function<void(Nomina&)>& dialogo) {
    try {
        // Both functions of Impresion must be set: calling an empty std::function throws
        // std::bad_function_call, which this handler does not catch.
        dialogo(*this);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void abreNomina(store::Sesion& sesion, Nomina::Impresion impresion) {
    // Declared before the window so that it is destroyed after it.
    general::SesionLibreria ventanas(sesion);
    Nomina ventana(ventanas, std::move(impresion));
    forms::showModal(ventana);
}

} // namespace rendak
