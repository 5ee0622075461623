/*
 * Prints a model's sheets for a range of companies, on the printer picked from a list, for
 * whichever window is in modulo_.FormularioListado. That window's name selects a RamaHojas, which
 * settles the paper size, the keys and periods accepted, where the focus starts and the member
 * function that draws the pages. The constructor wires the events, and CampoActual, set as each
 * box is entered, tells activation and printing where the focus belongs. Impresora_Click checks
 * the boxes in order, creates impresora_, lets the branch draw on it and closes the document.
 */
#include "taxforms/impr_inte.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/cajas_listado.h"
#include "taxforms/cajas_ventana.h"
#include "taxforms/periodo/caja_periodo.h"
#include "taxforms/impr_inte_ramas.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/rango_empresas.h"
#include "taxforms/teclas_listado.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/cifra_caja.h"
#include "general/ui/lista_impresoras.h"
#include "store/records/carga_configuracion.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/text.h"

#include <cmath>

namespace fiscarn {
namespace {

constexpr std::uint32_t kBlanco = 0x00FFFFFF;
constexpr int Reloj = 11;
// Indices of Text1. The numbering matters: each company's name box follows its code box, and
// consulta reaches the name at indice + 1 and the next field at indice + 2.
constexpr int DeEmpresa = 1;
constexpr int NombreDe = 2;
constexpr int AEmpresa = 3;
constexpr int Clave = 5;
constexpr int Periodo = 6;
constexpr double TwipsPorMilimetro = 56.71;

// Without a calling window the branch is looked up under an empty name, so no user of this
// function has to test for null.
const RamaHojas& rama(const forms::Ventana* llamadora) {
    return RamaDeHojas(llamadora ? llamadora->Name() : QString());
}

} // namespace

ImprInte::ImprInte(ModuloFiscarn& modulo) : Ventana(QStringLiteral("ImprInte")), modulo_(modulo) {
    build(QStringLiteral("impr_inte"));
    SetBorderStyle(3);
    SetKeyPreview(true);
    cajas_ = CajasListado(
        *this, 7, {DeEmpresa, AEmpresa, 7}, [this](int i) { entra(i); }, [this](int i) { deja(i); });
    // keyAscii travels by reference: teclaCaja sets it to 0 when it has already written the box
    // itself.
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaCaja(a.index, a.keyAscii); });
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if ((a.index != DeEmpresa && a.index != AEmpresa) || a.keyCode != forms::vbKeyF2) return;
        // F2 does the same as a click on the picture beside the box; the key is used up here so
        // that nothing else acts on it.
        a.keyCode = 0;
        consulta(a.index);
    });
    // The button press arrives before the Click, so the order is already set when consulta opens
    // the list: 0 for the right button, 1 for the others.
    on("Image1", forms::Evento::MouseDown,
       [this](forms::EventArgs& a) { modulo_.OrdenConsulta = a.button == forms::vbRightButton ? 0 : 1; });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { consulta(a.index); });
    // Only the printers' list, index 0, has an effect: choosing a printer refills the fonts in
    // list 1.
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0)
            general::LlenaFuentesListado(get<forms::ListBox>("List1", 1), get<forms::ListBox>("List1", 0),
                                         modulo_.sesion.RegDatosGenerales);
    });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Impresora_Click(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Salir(); });
    // Builds one handler per button. The text is captured by value because the handler outlives
    // the constructor.
    const auto ayuda = [](const QString& texto) {
        return [texto](forms::EventArgs& a) {
            float y = 0;
            AsignaToolTipModelo(texto, y, *a.control);
        };
    };
    on("Impresora", forms::Evento::MouseMove, ayuda(QStringLiteral(" Impresión del modelo ")));
    on("Salir", forms::Evento::MouseMove, ayuda(QStringLiteral(" Regresar al menu anterior  ")));
}

QString ImprInte::texto(int indice) const {
    return get<forms::TextBox>("Text1", indice).Text();
}

bool ImprInte::continuo() const {
    return get<forms::OptionButton>("Papel", 1).Value();
}

void ImprInte::onLoad() {
    Move(Left(), Top(), 9528, 6900);
    const auto& panel = control("SSPanel1", 0);
    const auto& animacion = control("AniGIF1");
    // The animation's position is relative to its panel, so the panel's own is added. The width
    // leaves the same margin on both sides: in a panel 9000 wide with the animation at 120, the
    // banner takes 8760.
    banner_.coloca(*this, QRect(animacion.Left() + panel.Left(), animacion.Top() + panel.Top(),
                                panel.Width() - 2 * animacion.Left(), animacion.Height()));
    records::CargaConfiguracion(modulo_.sesion);
    CenterOnScreen();
    general::LlenaImpresorasListado(get<forms::ListBox>("List1", 0), modulo_.sesion.RegDatosGenerales);
    get<forms::TextBox>("Text1", 7).SetText(QStringLiteral("9"));
    // The same rule name filters the keys in teclaCaja; the two must change together.
    if (rama(modulo_.FormularioListado).periodo == PeriodoHojas::TrimestralAnual)
        ReglaDePeriodo(get<forms::TextBox>("Text1", Periodo), QStringLiteral("TrimestralAnual"));
}

// The calling window stays disabled while this one is active; the first activation places the focus.
void ImprInte::onActivate() {
    if (modulo_.FormularioListado) modulo_.FormularioListado->SetEnabled(false);
    // Once a box has been entered, coming back to the window returns to that box. The branch's
    // starting focus below serves only while CampoActual is 0.
    if (CampoActual != 0) {
        forms::Control& caja = control("Text1", CampoActual);
        if (caja.canTakeFocus()) caja.SetFocus();
        return;
    }
    const RamaHojas& r = rama(modulo_.FormularioListado);
    if (r.ventana.isEmpty()) return;
    const auto lleno = [this](int indice) { return !rt::Trim(texto(indice)).isEmpty(); };
    forms::Control* destino = &control("Text1", DeEmpresa);
    // While the first company is 0 the focus goes to its box whatever the branch; with a company
    // there, the branch sends it further on.
    if (general::ImporteCaja(*this, DeEmpresa) != 0) switch (r.foco) {
        case FocoHojas::ImpresoraOUltima:
            destino = general::ImporteCaja(*this, AEmpresa) != 0 ? &control("Impresora")
                                                                 : &control("Text1", AEmpresa);
            break;
        case FocoHojas::PeriodoOClave:
            destino = &control("Text1", lleno(Clave) ? Periodo : Clave);
            break;
        case FocoHojas::Periodo:
            destino = &control("Text1", Periodo);
            break;
        case FocoHojas::ImpresoraOClaves:
            // The first of the two boxes still empty, or the print button when both are filled.
            destino = !lleno(Clave)     ? &control("Text1", Clave)
                      : !lleno(Periodo) ? &control("Text1", Periodo)
                                        : &control("Impresora");
            break;
        case FocoHojas::Ninguno:
            return;
        }
    if (destino->canTakeFocus()) destino->SetFocus();
}

// The key box takes the calling window's keys (ValidaClave), the period box its period rule; each key
// replaces the box.
void ImprInte::teclaCaja(int indice, int& keyAscii) {
    const RamaHojas& r = rama(modulo_.FormularioListado);
    auto& caja = get<forms::TextBox>("Text1", indice);
    const QString tecla = QString(QChar(keyAscii)).toUpper();
    if (indice == Clave) {
        QString clave = QString(QChar(keyAscii));
        // A branch with a list accepts only its keys, in upper case: if the list holds "T", typing
        // "t" leaves "T" and "x" empties the box. Codes below 32, Backspace among them, empty it
        // too.
        if (!r.claves.isEmpty()) clave = r.claves.contains(tecla) && keyAscii >= 32 ? tecla : QString();
        caja.SetText(clave);
        // The box already has its text; a key left alive would be typed into it a second time.
        keyAscii = 0;
    } else if (indice == Periodo && r.periodo == PeriodoHojas::MensualODetallado) {
        // "m" leaves "M"; a key other than M or D empties the box.
        caja.SetText(tecla == u"M" || tecla == u"D" ? tecla : QString());
        keyAscii = 0;
    } else if (indice == Periodo && r.periodo == PeriodoHojas::TrimestralAnual) {
        FiltraTeclaPeriodo(caja, keyAscii, QStringLiteral("TrimestralAnual"));
    }
}

void ImprInte::onKeyDown(int& keyCode, int) {
    TeclaFlechaListado(*this, keyCode, CampoActual, DeEmpresa, QStringLiteral("Papel"));
}

void ImprInte::onKeyPress(int& keyAscii) {
    if (TeclaSalidaListado(*this, keyAscii)) Salir();
}

void ImprInte::onUnload(int&) {
    // Back to 0 so that the next opening starts from the branch's own focus and not from the last
    // box used.
    CampoActual = 0;
    DevuelveFocoListado(modulo_.FormularioListado);
    banner_.quita(*this);
}

void ImprInte::Salir() {
    // The exit key also arrives here, through onKeyPress, so the test for a print run cannot rest
    // on the button alone. The name must be the one Impresora_Click gives its run.
    if (forms::LongRun::running(*this, QStringLiteral("Impresora"))) return;
    forms::DoEvents();
    Hide();
    forms::DoEvents();
    Unload();
}

void ImprInte::entra(int indice) {
    control("Text1", indice).SetBackColor(kBlanco);
    CampoActual = indice;
}

void ImprInte::deja(int indice) {
    DejaCajaRango(modulo_, *this, indice, DeEmpresa, AEmpresa);
}

// A cancelled lookup leaves both boxes as they were; after the first company, the last company's code. The
// box the lookup's move of the focus leaves is checked like any other: a code typed there before the lookup
// is completed, not left as typed.
void ImprInte::consulta(int indice) {
    SetMousePointer(Reloj);
    try {
        // With no companies stored, no list is opened and the focus stays put.
        if (modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos).RecordCount() > 0) {
            ConsultaEmpresas(modulo_, get<forms::TextBox>("Text1", indice),
                             get<forms::TextBox>("Text1", indice + 1));
            // From the first company (1) to the last (3), and from the last to the key box (5),
            // which is passed over when hidden or unable to take the focus.
            forms::Control& siguiente = control("Text1", indice + 2);
            if (siguiente.Visible() && siguiente.canTakeFocus()) siguiente.SetFocus();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// Gives 0 when printing may go on and -1 after asking for the box. A hidden box counts as filled,
// so a box the window does not show never stops the run. The label with the same index supplies
// the name in the message.
int ImprInte::CompruebaCampo(int indice) {
    auto& caja = get<forms::TextBox>("Text1", indice);
    if (!caja.Visible() || !rt::Trim(caja.Text()).isEmpty()) return 0;
    caja.SetFocus();
    forms::DoEvents();
    forms::MsgBox(QStringLiteral("Es preciso especificar ") + get<forms::Label>("Label1", indice).Caption());
    return -1;
}

void ImprInte::Impresora_Click() {
    // The run lets events through (its new-sheet prompts): a press meanwhile starts nothing, and the window
    // is not left under it.
    forms::LongRun run(*this, QStringLiteral("Impresora"), {&control("Impresora"), &control("Salir")},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    if (CompruebaCampo(DeEmpresa) != 0) return;
    // The name box takes no focus and has no label: a blank name is told as the first company's.
    if (rt::Trim(texto(NombreDe)).isEmpty()) {
        control("Text1", DeEmpresa).SetFocus();
        forms::DoEvents();
        forms::MsgBox(QStringLiteral("Es preciso especificar ") +
                      get<forms::Label>("Label1", DeEmpresa).Caption());
        return;
    }
    for (int caja : {Clave, Periodo})
        if (CompruebaCampo(caja) != 0) return;
    if (!CompruebaRangoEmpresas(modulo_, *this, DeEmpresa, AEmpresa)) return;
    // The focus leaves the print button for the last box used, or the first company's if none has
    // been entered yet.
    forms::Control& ultima = control("Text1", CampoActual == 0 ? DeEmpresa : CampoActual);
    if (ultima.canTakeFocus()) ultima.SetFocus();
    forms::DoEvents();
    SetMousePointer(Reloj);
    const RamaHojas& r = rama(modulo_.FormularioListado);
    fallo_ = false;
    try {
        const printer::DevicePtr dispositivo = general::ImpresoraElegida(get<forms::ListBox>("List1", 0));
        // The error is caught below with impresora_ still empty, so the function ends before
        // EndDoc.
        if (!dispositivo) rt::raise(484);
        impresora_ = std::make_unique<printer::Printer>(dispositivo);
        impresora_->setPrintQuality(-1);
        impresora_->setOrientation(1);
        // The branch gives its sizes in millimetres and the printer takes twips: a height of 297
        // becomes 297 * 56.71 = 16842.87, rounded to 16843. Continuous paper has a height of its
        // own but shares the width.
        impresora_->setHeight(int(std::lround((continuo() ? r.altoContinuo : r.alto) * TwipsPorMilimetro)));
        impresora_->setWidth(int(std::lround(r.ancho * TwipsPorMilimetro)));
        // From here on positions are in millimetres, unlike the height and width just set.
        impresora_->setScaleMode(printer::ScaleMillimetres);
        // A branch with no drawing function leaves the page blank and ends in the "no data"
        // message.
        if (r.genera) (this->*r.genera)();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        // Tells a failure from an empty listing: the error has been shown, and a second message
        // about missing data would be wrong.
        fallo_ = true;
    }
    SetMousePointer(0);
    if (!impresora_) return;
    // A listing that printed nothing sends nothing, and says so.
    const bool vacio = impresora_->PageIsBlank() && impresora_->Page() == 1;
    // Whether the listing is empty has to be read before this point, as the printer is closed and
    // then released. A blank page after the first does not count as empty.
    impresora_->EndDoc();
    impresora_.reset();
    if (vacio && !fallo_) forms::MsgBox(QStringLiteral("No hay datos que imprimir"), forms::vbInformation);
}

} // namespace fiscarn
