/*
 * Builds the agreement window for the general or the company level and runs its frame: opening,
 * closing, page changes, keys, dialogs and the display of an extras record. `nivel_` supplies what
 * differs between the levels, such as tables, titles and extras rules, and its `empresa` switches
 * the button places and the transfer button. Construction goes in order: controls, then the grid,
 * the fields and the extras pages that work on them, then most of the handlers. `IndiceActivo`
 * carries the last focused box between the parts, and `Pre` makes closing ask about a transfer not
 * yet saved.
 */
#include "agreements/ventana_convenio.h"

#include "agreements/aviso_error.h"
#include "agreements/entrada_linea.h"
#include "agreements/extras/extras_convenio.h"
#include "agreements/m_conceptos_nom.h"
#include "agreements/m_formulas_emp.h"
#include "agreements/m_formulas_gen.h"
#include "employees/imprgast/abre_imprgast.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/containers.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace pactor {
namespace {

// Only the title and the hint of the delete button come from the level; the other two hints are
// the same in both windows.
general::MarcoEstandar marco(const NivelConvenio& nivel) {
    return general::MarcoRegistros(nivel.titulo, " Graba Convenio ", nivel.ayudaBorrar,
                                   " Relación de Convenios ");
}

// The places of the two buttons beside the bar, which the levels swap: the first row's and the second's.
constexpr int PrimeraFila = 6140;
constexpr int SegundaFila = 6650;
// Left positions, where the two values above are tops: Move takes left, top, width and height.
constexpr int JuntoALaBarra = 2700;
constexpr int DebajoDeCalculadora = 2196;

// In flag order, flag n at place n - 1: flag 1 reads "Contingencias comunes" and flag 12
// "Prorratea". A text moved here would describe the wrong column.
const QString TextoFlags[] = {"Contingencias comunes",
                              "Horas Estructurales",
                              "Horas No Estructurales",
                              "Desempleo",
                              "Fondo de Garantía Salarial",
                              "Formación Profesional",
                              "Hacienda",
                              "Complemento/Compensación Enfermedad",
                              "Complemento/Compensación Accidente",
                              "Pagas",
                              "Vacaciones",
                              "Prorratea"};

// The captions of the flag columns, Label2(3) to Label2(13) and Label2(30).
int rotuloFlag(int flag) {
    // Flag 1 gives label 3 and flag 11 label 13; flag 12 breaks the run and gives 30.
    return flag < 12 ? flag + 2 : 30;
}

} // namespace

// The session and the level are kept by reference, so both must outlive the window.
VentanaConvenio::VentanaConvenio(SesionPactor& sesion, const NivelConvenio& nivel)
    : VentanaRegistro(nivel.nombre, marco(nivel), sesion, QString()), sesion_(sesion), nivel_(nivel) {
    build(QStringLiteral("ventana_convenio"));
    // In the company window ConsultaFormula goes to left 2700, top 6140, and ConsultaNomina to
    // left 2196, top 6650. The general window keeps the places of the layout.
    if (nivel_.empresa) {
        control(QStringLiteral("ConsultaFormula")).Move(JuntoALaBarra, PrimeraFila, 516, 516);
        control(QStringLiteral("ConsultaNomina")).Move(DebajoDeCalculadora, SegundaFila, 516, 516);
        control(QStringLiteral("Text1"), 2).SetForeColor(0x808080);
        control(QStringLiteral("TrasladarDatos")).SetVisible(true);
        control(QStringLiteral("TrasladarDatos"))
            .SetToolTipText(QStringLiteral("Exportar datos de la tabla de Empresas"));
        on("TrasladarDatos", forms::Evento::Click, [this](forms::EventArgs&) { TrasladarDatos_Click(); });
    }
    control(QStringLiteral("ConsultaNomina")).SetToolTipText(QStringLiteral("Dar de alta un concepto"));
    control(QStringLiteral("ConsultaFormula")).SetToolTipText(QStringLiteral("Dar de alta una fórmula"));
    control(QStringLiteral("Label2"), 2).SetToolTipText(QStringLiteral("Abono/Descuento"));
    for (int flag = 1; flag <= 12; ++flag)
        control(QStringLiteral("Label2"), rotuloFlag(flag)).SetToolTipText(TextoFlags[flag - 1]);
    PreparaEntrada(*this);
    // Works on the Grid1 control, so it can only be made once build has created it.
    rejilla_ = std::make_unique<RejillaConceptos>(rejilla());

    // Header and line rows are joined, header first, and handed to defineCampos in a single call.
    std::vector<forms::FieldRow> filas = filasCabecera();
    for (forms::FieldRow& fila : filasLinea()) filas.push_back(std::move(fila));
    defineCampos(std::move(filas));
    // The two callbacks tie the pages to the window: a box entered there becomes IndiceActivo, and
    // the second one tells whether the header holds an agreement code, blanks alone counting as
    // none.
    extras_ = std::make_unique<PaginasExtras>(
        *this, OpcionesPaginas{.reglas = nivel_.reglasExtras, .seleccionaAlEntrar = nivel_.empresa},
        [this](int caja) { IndiceActivo = caja; }, [this] { return !texto(1).trimmed().isEmpty(); });

    // Attached once the grid, the fields and the extras pages exist, since the handlers rely on
    // them.
    general::AlNavegar(*this, [this](general::Movimiento m) { navega(m); });
    on("SSTab1", forms::Evento::Click, [this](forms::EventArgs&) { cambiaPagina(); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    on("Pendientes", forms::Evento::Click, [this](forms::EventArgs&) { pendientes(); });
    on("ConsultaFormula", forms::Evento::Click, [this](forms::EventArgs&) { consultaFormula(); });
    on("ConsultaNomina", forms::Evento::Click, [this](forms::EventArgs&) { consultaNomina(); });
    on("Command1", forms::Evento::Click, [this](forms::EventArgs&) { GuardarLinea_Click(); });
    on("Command2", forms::Evento::Click, [this](forms::EventArgs&) { BorrarLinea_Click(); });
    on("Grid1", forms::Evento::Click, [this](forms::EventArgs&) { clickRejilla(); });
    on("Grid1", forms::Evento::KeyDown, [this](forms::EventArgs& a) { teclaRejilla(a); });
}

VentanaConvenio::~VentanaConvenio() = default;

// Both windows are the same class and differ only in the level passed; the caller owns the window
// returned.
std::unique_ptr<VentanaConvenio> MConGeneral(SesionPactor& sesion) {
    return std::make_unique<VentanaConvenio>(sesion, NivelGeneral());
}

std::unique_ptr<VentanaConvenio> MConEmpresa(SesionPactor& sesion) {
    return std::make_unique<VentanaConvenio>(sesion, NivelEmpresa());
}

void VentanaConvenio::onLoad() {
    // The banner leaves room for the buttons beside the bar.
    control(QStringLiteral("SSPanel1"), 25).Move(3300, 6240, 5460, 864);
    control(QStringLiteral("AniGIF1")).Move(72, 72, 5316, 732);
    VentanaRegistro::onLoad();
    SetHelpContextID(nivel_.contextoAyuda);
    MuestraEmpresaActiva(*this, estado());
    paginas().SetTab(0);
    rejilla_->TitulosRejilla();
    LimpiaLinea(0);
}

void VentanaConvenio::onUnload(int& cancel) {
    if (Pre) {
        const QString pregunta =
            QStringLiteral("No se han guardado los datos transferidos del convenio general \r") +
            QString(32, u' ') + QStringLiteral("¿desea grabarlos?");
        // A save that is refused or fails keeps the window open with what it shows.
        if (forms::MsgBox(pregunta, forms::vbYesNo) == forms::vbYes && !Grabar()) {
            cancel = 1;
            return;
        }
        // Reached after a successful save and also after a "no", so the question is not asked
        // again for the same transfer.
        Pre = false;
    }
    // A close stopped by a failed save has returned above with these keys intact, so the window
    // goes on with its current agreement.
    clavefich.clear();
    ClaveFich2.clear();
    ClaveTipo.clear();
    VentanaRegistro::onUnload(cancel);
}

// --- Controls ---------------------------------------------------------------------------------------------

TablasConvenio VentanaConvenio::tablas() const {
    return {lineas(), extrasTabla(), fichero(), nivel_.tablaLineas};
}

QString VentanaConvenio::fichero() const {
    return schema::activeDatabasePath(estado(), nivel_.base);
}

forms::FlexGrid& VentanaConvenio::rejilla() const {
    return get<forms::FlexGrid>(QStringLiteral("Grid1"));
}

forms::TabControl& VentanaConvenio::paginas() const {
    return get<forms::TabControl>(QStringLiteral("SSTab1"));
}

int VentanaConvenio::pagina() const {
    return paginas().Tab();
}

QString VentanaConvenio::texto2(int indice) const {
    return caja2(indice).prop("Text").toString();
}

void VentanaConvenio::ponTexto2(int indice, const QString& texto) {
    caja2(indice).setProp("Text", texto);
}

QString VentanaConvenio::tipo() const {
    return get<forms::ComboBox>(QStringLiteral("Combo1"), 1).Text();
}

void VentanaConvenio::ponTipo(const QString& texto) {
    llenandoTipo_ = true;
    get<forms::ComboBox>(QStringLiteral("Combo1"), 1).SetText(texto);
    llenandoTipo_ = false;
}

void VentanaConvenio::enfocaCabeceraActiva() {
    // An index outside 1 to 4, such as the initial 0, names no header box and leaves the focus
    // where it is.
    if (IndiceActivo < 1 || IndiceActivo > 4) return;
    if (campo(IndiceActivo).canTakeFocus()) campo(IndiceActivo).SetFocus();
}

// --- Keys -------------------------------------------------------------------------------------------------

void VentanaConvenio::onKeyDown(int& keyCode, int shift) {
    // Returning without the base class, and with keyCode unchanged, leaves the arrow to the list
    // instead of turning it into a move between boxes.
    if ((keyCode == forms::vbKeyUp || keyCode == forms::vbKeyDown) && Presion2 != 3) {
        // The list of the box where Ctrl was pressed steps once; the arrows then move between boxes again.
        Presion2 = 3;
        return;
    }
    VentanaRegistro::onKeyDown(keyCode, shift);
}

void VentanaConvenio::teclaEscape() {
    // Codes are judged by their value, so "000" counts as missing just like an empty box. The page
    // on show plays no part: on the extras pages the line editor's number and type still decide.
    const bool completo =
        cifra(1) != 0 && cifra(3) != 0 && rt::Val(texto2(1)) != 0 && !tipo().isEmpty();
    if (completo)
        Grabar();
    else
        Salir();
}

// --- Pages and buttons ------------------------------------------------------------------------------------

// The extras belong to the agreement alone: their pages hide the category and the buttons of the lines.
void VentanaConvenio::cambiaPagina() {
    // Worked out from the current page each time, not toggled, so a second click on the same tab
    // changes nothing.
    const bool lineasVisibles = pagina() == 0;
    for (const auto& [nombre, indice] : std::initializer_list<std::pair<const char*, int>>{
             {"Text1", 3}, {"Text1", 4}, {"Label1", 3}, {"Label1", 0}, {"Image1", 3}})
        control(QString::fromLatin1(nombre), indice).SetVisible(lineasVisibles);
    for (const char* boton : {"Pendientes", "ConsultaNomina", "ConsultaFormula"})
        control(QString::fromLatin1(boton)).SetVisible(lineasVisibles);
    // Without this test a return to page 0 would bring the button up in the general window too,
    // where it has no handler.
    if (nivel_.empresa) control(QStringLiteral("TrasladarDatos")).SetVisible(lineasVisibles);
}

// The listing-criteria dialog lists the concept lines of the level's agreements of a range.
void VentanaConvenio::pendientes() {
    SetMousePointer(11);
    enfocaCabeceraActiva();
    // Lets the focus change and the new pointer take effect before the listing dialog is opened.
    QApplication::processEvents();
    ConAvisoDeError([this] { obrant::AbreImprgast(*this, sesion_); });
    SetMousePointer(0);
}

void VentanaConvenio::consultaFormula() {
    try {
        // Each level has its own formula window. It is a local of its block, which works because
        // showModal returns only when the window has been closed.
        if (nivel_.empresa) {
            MFormulasEmp formulas(sesion_);
            forms::showModal(formulas);
        } else {
            MFormulasGEN formulas(sesion_);
            forms::showModal(formulas);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaConvenio::consultaNomina() {
    try {
        // The same concept window serves both levels, unlike the formulas.
        MConceptosNom conceptos(sesion_);
        forms::showModal(conceptos);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// --- The extras -------------------------------------------------------------------------------------------

void VentanaConvenio::AsignaPagas(dao::Recordset& tabla) {
    const QString convenio = general::QuitaNulo(tabla.value(QStringLiteral("campo0")));
    ponTexto(1, convenio);
    // Marks the agreement as the current one, in step with the code just put into the header.
    clavefich = convenio;
    extras_->muestra(extras::LeeExtras(tabla, 1));
    dao::Recordset& t = lineas();
    // The code alone is sought, so the name comes from a line of the agreement whatever its
    // category. The lines table is left on this index and off its former row: code that needs
    // another index or place must set it again.
    t.setIndex(QStringLiteral("ICampo0"));
    t.Seek(QStringLiteral("="), convenio);
    if (!t.NoMatch())
        ponTexto(2, general::QuitaNulo(t.value(QStringLiteral("campo1"))));
    else if (!nivel_.empresa)
        ponTexto(2, QString());
}

} // namespace pactor
