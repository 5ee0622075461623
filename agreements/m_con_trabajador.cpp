/*
 * Runs the window that keeps an employee's agreement month by month: three key boxes, a grid of
 * concept lines, an entry for one line and pages of extras boxes. A save goes from Grabar to
 * graba, which checks the key and chooses an Escritura; escribeCon leaves the choice in
 * `escritura_` and escribe carries it out. Moving between months follows the extras table and then
 * looks up the concept lines of the month reached. `marca_` and `mesMostrado_` remember that
 * month, and `Pre` marks brought data that is not yet stored.
 */
#include "agreements/m_con_trabajador.h"

#include "agreements/aviso_error.h"
#include "agreements/entrada_linea.h"
#include "employees/imprgast/abre_imprgast.h"
#include "store/schema/apertura_tablas.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/containers.h"
#include "platform/forms/figure_entry.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace pactor {
namespace {

namespace cp = campos::ConTrabajadorPagas;

// The first text of each button is the control name under which the constructor attaches handlers
// and moves buttons, so a name changed here must change there too.
const general::MarcoEstandar marco{
    "Convenio Trabajadores",
    {{"Grabar", " Graba los datos del Concepto "},
     {"Cancela"},
     {"Borrar", " Borra los datos del Concepto "},
     {"Pendientes", " Relación de Conceptos "},
     {"Calculadora"},
     {"Inicio", " Registro inicial "},
     {"Anterior", " Registro anterior "},
     {"Siguiente", " Registro siguiente "},
     {"Fin", " Registro Final "},
     {"Salir"}},
};

const QString NadaGrabado =
    QStringLiteral("No se ha grabado nada: el convenio del trabajador queda como estaba.");
// Shown by Borrar_Click after the error itself. It holds because BorraMes undoes what it had
// deleted when one of its deletes fails.
const QString NadaBorrado =
    QStringLiteral("No se ha borrado nada: el convenio del trabajador queda como estaba.");

// The bar's own buttons and their tooltips.
constexpr std::pair<const char*, const char*> botonesPropios[] = {
    {"ConsultaNomina", "Dar de alta un concepto"},
    {"ConsultaTrabajador", "Dar de alta un trabajador"},
    {"ConsultaFormula", "Dar de alta una fórmula"},
    {"TrasladarDatos", "Exportar datos de la tabla de Empresas"},
};
// The buttons only the concept tab shows; the calculator takes the delete button's place meanwhile.
constexpr const char* botonesConceptos[] = {"Borrar",          "Pendientes",         "ConsultaNomina",
                                            "ConsultaFormula", "ConsultaTrabajador", "TrasladarDatos"};
// The bar has seven columns: the exit ends the second row and the banner follows the bar.
constexpr int SalirIzquierda = 3204;
constexpr int SalirArriba = 6650;
constexpr int BannerIzquierda = 3720;

// The column hints of the line entry's labels.
constexpr std::pair<int, const char*> pistas[] = {
    {2, "Abono/Descuento"},
    {3, "Contingencias comunes"},
    {4, "Horas Estructurales"},
    {5, "Horas No Estructurales"},
    {6, "Desempleo"},
    {7, "Fondo de Garantía Salarial"},
    {8, "Formación Profesional"},
    {9, "Hacienda"},
    {10, "Complemento/Compensación Enfermedad"},
    {11, "Complemento/Compensación Accidente"},
    {12, "Pagas"},
    {13, "Vacaciones"},
    {30, "Prorratea"},
};

constexpr std::uint32_t Blanco = 0xFFFFFF;

} // namespace

// The order matters: build makes the controls, the grid and extras helpers then take hold of them,
// and the handlers come after, since several of them use `rejilla_` or `cajas_`.
MConTrabajador::MConTrabajador(SesionPactor& sesion)
    : VentanaRegistro("MConTrabajador", marco, sesion, NadaGrabado), sesion_(sesion) {
    build(QStringLiteral("m_con_trabajador"));
    rejilla_ = std::make_unique<RejillaConceptos>(get<forms::FlexGrid>(QStringLiteral("Grid1")));
    // A filled extras box is selected as it is entered, and shown white on the highlight while a month is.
    cajas_ = std::make_unique<PaginasExtras>(
        *this,
        OpcionesPaginas{.reglas = {.primeraFilaIgual = true, .anioRepone = false},
                        .seleccionaAlEntrar = true,
                        .textoResaltado = Blanco},
        [this](int caja) { INDICE = caja; }, [this] { return !texto(1).trimmed().isEmpty(); });
    PreparaEntrada(*this);
    defineCampos(filas());

    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaClave(a); });
    on("Combo1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaLista(a); });
    on("Combo1", forms::Evento::Click, [this](forms::EventArgs& a) { eligeLista(a); });
    on("Grid1", forms::Evento::Click, [this](forms::EventArgs&) { pulsaRejilla(); });
    on("Grid1", forms::Evento::KeyDown, [this](forms::EventArgs& a) { teclaRejilla(a); });
    on("Command1", forms::Evento::Click, [this](forms::EventArgs&) { GuardarLinea(); });
    on("Command2", forms::Evento::Click, [this](forms::EventArgs&) { BorrarLinea(); });
    on("SSTab1", forms::Evento::Click, [this](forms::EventArgs&) { cambiaPestana(); });
    // One handler serves the navigation buttons, and navega tells them apart by the movement it is
    // given.
    general::AlNavegar(*this, [this](general::Movimiento m) { navega(m); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    on("Pendientes", forms::Evento::Click, [this](forms::EventArgs&) { pendientes(); });
    on("ConsultaNomina", forms::Evento::Click, [this](forms::EventArgs&) { ConsultaNomina_Click(); });
    on("ConsultaFormula", forms::Evento::Click, [this](forms::EventArgs&) { ConsultaFormula_Click(); });
    on("ConsultaTrabajador", forms::Evento::Click, [this](forms::EventArgs&) { ConsultaTrabajador_Click(); });
    on("TrasladarDatos", forms::Evento::Click, [this](forms::EventArgs&) { TrasladarDatos_Click(); });
    for (const auto& [boton, ayuda] : botonesPropios) {
        // Captured by value below, because the handler lives on after this pass of the loop has
        // ended.
        const QString texto = QString::fromUtf8(ayuda);
        on(QString::fromLatin1(boton), forms::Evento::MouseMove, [this, texto](forms::EventArgs& a) {
            float y = 0;
            general::AsignaToolTip(texto, y, *a.control, *this);
        });
    }
    for (const auto& [etiqueta, pista] : pistas)
        control(QStringLiteral("Label2"), etiqueta).SetToolTipText(QString::fromUtf8(pista));
    // Width and height are handed back unchanged, so that the button changes its place and not its
    // size.
    control(QStringLiteral("Salir"))
        .Move(SalirIzquierda, SalirArriba, control(QStringLiteral("Salir")).Width(),
              control(QStringLiteral("Salir")).Height());
    forms::Control& banner = control(QStringLiteral("SSPanel1"), 25);
    banner.Move(BannerIzquierda, banner.Top(), banner.Width(), banner.Height());
}

MConTrabajador::~MConTrabajador() = default;

// Each step runs even when one before it failed.
void MConTrabajador::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(20005);
    aPestana(0);
    MuestraEmpresaActiva(*this, estado());
    // Nothing has been brought in yet, so closing straight away asks no question.
    Pre = false;
    try {
        rejilla_->TitulosRejilla();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// Up and Down move between the boxes, unless a key came last with Ctrl in a list of the line entry: the
// next one then steps through that list.
void MConTrabajador::onKeyDown(int& keyCode, int shift) {
    const forms::Control* activo = ActiveControl();
    const bool enLista = activo && activo->Name().compare(QLatin1String("Combo1"), Qt::CaseInsensitive) == 0;
    // What this key leaves for the next one: the index of the list when Ctrl is down in it,
    // otherwise 3, meaning no list. Pressing Ctrl in list 1 sets Presion2 to 1, so the Down that
    // follows returns early and stays with the list. If Ctrl is still held the value remains 1; if
    // it was released it becomes 3, and the next Down moves between boxes again.
    const int tras = enLista && shift == forms::vbCtrlMask ? activo->Index() : 3;
    if ((keyCode == forms::vbKeyUp || keyCode == forms::vbKeyDown) && Presion2 != 3) {
        Presion2 = tras;
        return;
    }
    if (enLista) Presion2 = tras;
    VentanaRegistro::onKeyDown(keyCode, shift);
}

// Escape saves when month, worker, situation and concept number are all non-zero, and closes the
// window otherwise. With 03, 00001 and 001 typed but no concept number, Val gives 0 and the window
// closes.
void MConTrabajador::teclaEscape() {
    const bool conLinea = cifra(1) != 0 && cifra(2) != 0 && cifra(3) != 0 &&
                          rt::Val(forms::figureText(get<forms::TextBox>(QStringLiteral("Text2"), 1))) != 0;
    if (conLinea)
        Grabar();
    else
        Salir();
}

// With data brought from elsewhere on show, closing asks whether to store it first; a save that does not go
// through keeps the window open.
void MConTrabajador::onUnload(int& cancel) {
    if (Pre) {
        const int respuesta = forms::MsgBox(
            QStringLiteral("No se han guardado los datos transferidos del convenio de la empresa ") + PAG +
                u'\r' + QStringLiteral("                                       ¿desea grabarlos?"),
            forms::vbYesNo);
        // Grabar runs only after a Yes. When it fails, `Pre` stays true, so the next attempt to
        // close asks again; a No clears it and the brought data is dropped.
        if (respuesta == forms::vbYes && !Grabar()) {
            cancel = 1;
            return;
        }
        Pre = false;
    }
    QApplication::processEvents();
    VentanaRegistro::onUnload(cancel);
}

// --- Saving
// ---------------------------------------------------------------------------------------------------

// What was brought stays to be asked about until a save has stored it.
bool MConTrabajador::Grabar() {
    const bool grabado = graba();
    if (grabado) Pre = false;
    return grabado;
}

bool MConTrabajador::graba() {
    // The box being edited is closed first, in the extras pages and in the rest of the window. If
    // either refuses to be left, nothing is written.
    if (!cajas_->dejaCajaActual() || !dejaCajaActual()) return false;
    QApplication::processEvents();
    if (!claveCompleta(QStringLiteral("Es preciso introducir el Mes"))) return false;
    // From a tab other than the concepts just the extras record is written: no line is considered
    // and no question asked. Afterwards the key boxes are emptied, so another save needs a key
    // typed again.
    if (pestana() != 0) {
        if (!escribeCon(Escritura::Pagas)) return false;
        for (int caja = 1; caja <= 3; ++caja) ponTexto(caja, QString());
        control(QStringLiteral("Text6")).setProp("Text", QString());
        enfoca(QStringLiteral("Text1"), 1);
        cajas_->vacia();
        if (rejilla_->hayLinea(1)) rejilla_->Vacia();
        SetMousePointer(0);
        return true;
    }
    // decideEscritura sets it on each path that returns true, so this initial value never reaches
    // escribeCon.
    Escritura escritura{};
    try {
        // Comes before decideEscritura, which counts rows and searches in the tables just
        // reopened. An error in either is shown here and ends the save before anything is written.
        reabreTablas();
        if (!decideEscritura(escritura)) return false;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
    if (!escribeCon(escritura)) return false;
    vaciaTrasGrabar();
    return true;
}

// Stops at the first key box that is not complete, tells the user and puts the focus there. The
// notice for the month is the caller's; the other two are fixed.
bool MConTrabajador::claveCompleta(const QString& sinMes) {
    const struct {
        int caja;
        int ancho;
        QString aviso;
    } claves[] = {{1, 2, sinMes},
                  {2, 5, QStringLiteral("Es preciso introducir el código del trabajador")},
                  {3, 3, QStringLiteral("Es preciso introducir la situación")}};
    for (const auto& c : claves) {
        // Both tests are needed: "3" is a number but too short for a month, and "00" has the width
        // but is zero. "03" passes.
        if (texto(c.caja).size() == c.ancho && cifra(c.caja) != 0) continue;
        forms::MsgBox(c.aviso);
        enfoca(QStringLiteral("Text1"), c.caja);
        return false;
    }
    return true;
}

void MConTrabajador::reabreTablas() {
    // Code and year are read at each call, so the tables opened are those of the company active at
    // that moment.
    const store::EmpresaActiva empresa = estado().empresa();
    schema::AperturaTablas(estado()).AbreTablasEmpresa(2, empresa.codigo, empresa.anio);
}

// The line in the entry, over its number's or, when the month lacks that number, added once the user agrees;
// with the entry empty, the whole month. Into an empty table, whatever the entry holds goes without asking.
bool MConTrabajador::decideEscritura(Escritura& escritura) {
    const QString numero = control(QStringLiteral("Text2"), 1).prop("Text").toString().trimmed();
    // With no rows there is nothing to replace or to search, so the choice rests on the number
    // alone: a line if there is one, otherwise the grid's rows without a delete beforehand.
    if (!tieneFilas(ranuras::ConTrabajadorConceptos)) {
        escritura = numero.isEmpty() ? Escritura::MesSinBorrar : Escritura::Linea;
        return true;
    }
    if (BuscaLinea(tabla(ranuras::ConTrabajadorConceptos), clave(), numero)) {
        escritura = Escritura::Linea;
        return true;
    }
    if (numero.isEmpty()) {
        escritura = Escritura::Mes;
        return true;
    }
    if (forms::MsgBox(QStringLiteral("      ¿Quiere grabar la linea activa?"), forms::vbYesNo) !=
        forms::vbYes) {
        // Saying No does not cancel the save. No line is written, a missing extras record is still
        // made, and graba goes on to empty the window as after any other save.
        escritura = Escritura::PagasQueFalten;
        return true;
    }
    // Reached when a new line is about to be added to a table that has rows. A kind left at T, V
    // or VA ends the save with nothing written, the kind box emptied and in focus.
    if (TipoIncompleto(LeeLinea(*this)[LineaTipo])) {
        forms::MsgBox(QStringLiteral("                 Tipo Incorrecto"));
        get<forms::ComboBox>(QStringLiteral("Combo1"), 1).SetText(QString());
        enfoca(QStringLiteral("Combo1"), 1);
        return false;
    }
    escritura = Escritura::Linea;
    return true;
}

// The base class's Grabar takes no argument, so the choice travels to escribe in `escritura_` and
// must be set before the call.
bool MConTrabajador::escribeCon(Escritura escritura) {
    escritura_ = escritura;
    return VentanaRegistro::Grabar();
}

void MConTrabajador::escribe() {
    TablasMes t = tablas();
    const QStringList pagas = cajas_->textos();
    switch (escritura_) {
    case Escritura::Linea:
        // Replaces the line of that number or adds it. The extras texts are stored only if the
        // month has no record yet; changing an existing record takes Mes or Pagas.
        GrabaLineaMes(t, clave(), LeeLinea(*this), pagas);
        break;
    case Escritura::Mes:
    case Escritura::MesSinBorrar:
        // The two cases differ in the last argument. Mes deletes the month's lines and extras
        // before writing; MesSinBorrar adds the grid's lines to what is there and keeps an extras
        // record on file. `*baseAnio()` stays open through the call, as the temporary pointer
        // lives until the end of the statement.
        GrabaMes(t, *baseAnio(), clave(), rejilla_->lineas(), pagas, escritura_ == Escritura::Mes);
        break;
    case Escritura::PagasQueFalten:
        // With an empty list and no replacing, all that is left for GrabaMes to do is make the
        // extras record if it is missing.
        GrabaMes(t, *baseAnio(), clave(), {}, pagas, false);
        break;
    case Escritura::Pagas:
        GrabaPagasMes(t.pagas, clave(), pagas);
        break;
    }
}

// After a save of the concept tab the window is emptied for the next month, the focus in the situation.
void MConTrabajador::vaciaTrasGrabar() {
    SetMousePointer(11);
    rejilla_->Vacia();
    cajas_->vacia();
    enfoca(QStringLiteral("Text1"), 3);
    LimpiaLinea(1);
    control(QStringLiteral("Text6")).setProp("Text", QString());
    SetMousePointer(0);
}

// --- Clearing and deleting
// -----------------------------------------------------------------------------------

void MConTrabajador::Cancela_Click() {
    SetMousePointer(11);
    try {
        if (pestana() == 0) {
            LimpiaLinea(1);
            control(QStringLiteral("Text6")).setProp("Text", QString());
            enfoca(QStringLiteral("Text1"), 1);
        }
        // Done on whichever tab is showing, whereas the rest of the line entry is cleared just on
        // the concept tab.
        control(QStringLiteral("Text2"), 1).setProp("Text", QString());
        cajas_->vacia();
        if (rejilla_->hayLinea(1)) {
            rejilla_->pp = 0;
            rejilla_->DesmarcaLineas();
            LlenaRejilla();
            // With lines in the grid the focus ends here, in the entry's text, and not in the
            // month box chosen above.
            if (pestana() == 0) enfoca(QStringLiteral("Text2"), 2);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Reached after an error too, since the catch shows it and goes on, so the pointer does not
    // stay as an hourglass.
    SetMousePointer(0);
}

// The month's lines and extras record go together, whichever of them it has.
void MConTrabajador::Borrar_Click() {
    SetMousePointer(11);
    try {
        // False means that the month had neither lines nor an extras record. That is not an error:
        // the user is told and the situation box is emptied, while month and worker stay for
        // another try.
        if (!BorraMes(*baseAnio(), clave())) {
            enfocaClave();
            QApplication::processEvents();
            forms::MsgBox(QStringLiteral("No existe la Situación que se pretende borrar"));
            ponTexto(3, QString());
            SetMousePointer(0);
            return;
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        // The window keeps its contents, which still match what is on file.
        forms::MsgBox(NadaBorrado);
        SetMousePointer(0);
        return;
    }
    rejilla_->Vacia();
    LimpiaLinea(1);
    control(QStringLiteral("Text6")).setProp("Text", QString());
    cajas_->vacia();
    enfoca(QStringLiteral("Text1"), 1);
    // Tells posiciona that the month last shown is gone, so the next move starts from the key
    // boxes instead of searching for `mesMostrado_`.
    marca_ = Marca::Borrada;
    SetMousePointer(0);
}

// The listing-criteria dialog, in this window's mode: the employee agreements' concept lines.
void MConTrabajador::pendientes() {
    SetMousePointer(11);
    enfocaClave();
    QApplication::processEvents();
    ConAvisoDeError([this] { obrant::AbreImprgast(*this, sesion_); });
    SetMousePointer(0);
}

// --- Moving between employee months
// -------------------------------------------------------------------------

void MConTrabajador::navega(general::Movimiento movimiento) {
    SetMousePointer(11);
    try {
        dao::Recordset& pagas = tabla(ranuras::ConTrabajadorPagas);
        if (movimiento == general::Movimiento::Inicio) rejilla_->pp = 0;
        // Without extras records there is no month to move to, but the part below still runs and
        // looks for concept lines under the key in the boxes.
        if (pagas.RecordCount() == 0) {
            if (movimiento != general::Movimiento::Inicio) cajas_->vacia();
        } else if (posiciona(pagas, movimiento)) {
            dao::DBEngine::Idle();
            MuestraCamposPagas();
            // Has to follow MuestraCamposPagas: clave() reads the key boxes, which by then show
            // the month reached.
            mesMostrado_ = clave();
            marca_ = Marca::Mes;
        }
        dao::Recordset& conceptos = tabla(ranuras::ConTrabajadorConceptos);
        if (conceptos.RecordCount() > 0) {
            conceptos.setIndex(QStringLiteral("ICampo0_1_2"));
            // Seek needs the index set just before. It searches by month, worker and situation
            // together, so it finds a line of the month whatever its number; without one, the line
            // entry and the grid are not refilled.
            conceptos.Seek(QStringLiteral("="), clave().valores());
            if (!conceptos.NoMatch()) {
                dao::DBEngine::Idle();
                MuestraLineaConceptos();
                LlenaRejilla();
                ResaltaLineaActual();
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The table on the month the move reaches, stepping from the month shown last, found again by its key
// (the save reopens the table), or from where the table stands before the first move: then a step back
// from the first month goes round to the last.
bool MConTrabajador::posiciona(dao::Recordset& pagas, general::Movimiento movimiento) {
    // There are three starting points: the month last shown, found again by its key; the key in
    // the boxes, for moves other than Anterior or after a deletion; and, for Anterior with no
    // month shown yet, the place where the table stands.
    if (marca_ == Marca::Mes) {
        pagas.setIndex(QStringLiteral("ICampo0_1_2"));
        pagas.Seek(QStringLiteral("="), mesMostrado_.valores());
        return general::MueveRegistro(pagas, movimiento, mesMostrado_.valores());
    }
    if (movimiento != general::Movimiento::Anterior || marca_ == Marca::Borrada)
        return general::MueveRegistro(pagas, movimiento, clave().valores());
    try {
        // From the first record MovePrevious reaches Bof and MoveLast goes round to the end. If
        // the table has no current record the move throws, and the catch also goes to the last
        // one. MoveLast finds a record because navega has already ruled out an empty table.
        pagas.MovePrevious();
        if (pagas.Bof()) pagas.MoveLast();
    } catch (const rt::Error&) {
        pagas.MoveLast();
    }
    return true;
}

void MConTrabajador::cambiaPestana() {
    const bool conceptos = pestana() == 0;
    for (const char* boton : botonesConceptos) control(QString::fromLatin1(boton)).SetVisible(conceptos);
    forms::Control& calculadora = control(QStringLiteral("Calculadora"));
    // Both places are taken from buttons that this method hides but does not move, so changing
    // tabs back and forth gives the same two positions each time.
    const int izquierda = conceptos ? control(QStringLiteral("Pendientes")).Left() + 504
                                    : control(QStringLiteral("Borrar")).Left();
    calculadora.Move(izquierda, calculadora.Top(), calculadora.Width(), calculadora.Height());
}

// --- What the window shares
// ----------------------------------------------------------------------------------

ClaveMes MConTrabajador::clave() const {
    // Read from the boxes at each call and not trimmed, so it follows what is typed now. The month
    // last shown is kept apart in `mesMostrado_` for that reason.
    return {texto(1), texto(2), texto(3)};
}

TablasMes MConTrabajador::tablas() const {
    return {tabla(ranuras::ConTrabajadorConceptos), tabla(ranuras::ConTrabajadorPagas)};
}

dao::Recordset& MConTrabajador::tabla(ranuras::Ranura ranura) const {
    return TablaPactor(estado(), ranura);
}

bool MConTrabajador::tieneFilas(ranuras::Ranura ranura) const {
    return tabla(ranura).RecordCount() > 0;
}

std::shared_ptr<dao::Database> MConTrabajador::baseAnio() const {
    // Opened anew at each call from the path of the active company's year, so a change of company
    // is followed. The caller has to hold the pointer for as long as it uses the database.
    return dao::DBEngine::OpenDatabase(
        schema::activeDatabasePath(estado(), schema::DatabaseKind::CompanyYear));
}

int MConTrabajador::pestana() const {
    return get<forms::TabControl>(QStringLiteral("SSTab1")).Tab();
}

void MConTrabajador::aPestana(int numero) {
    get<forms::TabControl>(QStringLiteral("SSTab1")).SetTab(numero);
}

// The focus into a box that can take it.
void MConTrabajador::enfoca(const QString& nombre, int indice) {
    forms::Control& caja = control(nombre, indice);
    if (caja.canTakeFocus()) caja.SetFocus();
}

// The focus back into the key box that had it last.
void MConTrabajador::enfocaClave() {
    // INDICE is shared with the line entry and the extras boxes, which write their own indexes
    // into it. Outside 1 to 3 it names no key box, and the focus stays where it is.
    if (INDICE >= 1 && INDICE <= 3) enfoca(QStringLiteral("Text1"), INDICE);
}

// One row for each box, with its width, its kind of figure and what happens on entering, leaving
// and looking up. The key boxes take their widths from the fields they are stored in. The handlers
// capture `this`, so the rows must not outlive the window.
std::vector<forms::FieldRow> MConTrabajador::filas() {
    const auto entraLinea = [this](forms::Control& c) {
        INDICE = c.Index();
        // Puts the caret after the last character, so that typing continues the text already
        // there.
        c.setProp("SelStart", c.prop("Text").toString().size());
    };
    return {
        {.control = "Text1",
         .index = 1,
         .width = cp::campo0.ancho,
         .figure = general::Entero,
         .leave = [this](forms::Control&) { dejaMes(); },
         .enter = [this](forms::Control&) { entraMes(); }},
        {.control = "Text1",
         .index = 2,
         .width = cp::campo1.ancho,
         .figure = general::Entero,
         .leave = [this](forms::Control&) { dejaTrabajador(); },
         .enter =
             [this](forms::Control&) {
                 INDICE = 2;
                 // Keeps the worker's code as it was on entering the box, before it is edited.
                 ClaveFich2 = texto(2);
             },
         .lookup = [this] { consultaTrabajador(); },
         .picture = "Image1"},
        {.control = "Text1",
         .index = 3,
         .width = cp::campo2.ancho,
         .figure = general::Entero,
         .leave = [this](forms::Control&) { dejaSituacion(); },
         .enter = [this](forms::Control&) { INDICE = 3; },
         .lookup = [this] { consultaSituacion(); },
         .picture = "Image1"},
        {.control = "Text2",
         .index = 1,
         .width = 3,
         .figure = general::Entero,
         .leave = [this](forms::Control&) { dejaNumero(); },
         .enter = entraLinea,
         .lookup = [this] { consultaConcepto(); },
         .picture = "Image1"},
        {.control = "Text2", .index = 2, .width = 8, .enter = entraLinea},
        {.control = "Text2", .index = 3, .width = 9, .figure = general::Importe, .enter = entraLinea},
        {.control = "Combo1",
         .index = 1,
         .leave = [this](forms::Control&) { dejaTipo(); },
         .lookup = [this] { consultaTipos(); },
         .picture = "Image1",
         .pictureIndex = 0},
        {.control = "Combo1", .index = 2, .lookup = [this] { consultaTipos(); }},
    };
}

} // namespace pactor
