/*
 * Runs the window where the user gives company, key and period for an on-screen listing. The
 * calling window's name picks a branch through rama, and that branch decides the key filter, the
 * period rule, the first focus and the listing method. Impresora_Click checks the boxes, loads a
 * grid and calls that method, which comes back to generaListado with its columns and a fill
 * callback. The modulo_ object carries what the windows share: RsListado must be set beforehand,
 * RsPendientes is replaced by each listing, and FormularioModelo points here while a listing runs.
 */
#include "taxforms/impr_mant.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/cajas_listado.h"
#include "taxforms/cajas_ventana.h"
#include "taxforms/periodo/caja_periodo.h"
#include "taxforms/db_grid_pendientes.h"
#include "taxforms/impr_mant_ramas.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/rango_empresas.h"
#include "taxforms/teclas_listado.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/cifra_caja.h"
#include "general/ui/lista_impresoras.h"
#include "lookup/core/listing_grid.h"
#include "store/records/carga_configuracion.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"
#include "platform/forms/buttons.h"
#include "platform/forms/data_control.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/screen.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace fiscarn {
namespace {

constexpr std::uint32_t kBlanco = 0x00FFFFFF;
constexpr std::uint32_t kGris = 0x00808080;
constexpr int Reloj = 11;
// Indexes into the Text1 control array. CampoActual uses the same numbers, which leaves 0 free to
// mean that no box has been entered yet.
constexpr int CajaEmpresa = 1;
constexpr int CajaNombre = 2;
constexpr int CajaClave = 3;
constexpr int CajaPeriodo = 4;

} // namespace

ImprMant::ImprMant(ModuloFiscarn& modulo) : Ventana(QStringLiteral("ImprMant")), modulo_(modulo) {
    build(QStringLiteral("impr_mant"));
    SetBorderStyle(3);
    // With key preview the window receives keys before its controls do, so onKeyDown and
    // onKeyPress work whichever control has the focus.
    SetKeyPreview(true);
    cajas_ = CajasListado(
        *this, 4, {CajaEmpresa}, [this](int i) { entra(i); }, [this](int i) { deja(i); });
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaCaja(a.index, a.keyAscii); });
    // F2 in the company box opens the same lookup as the image. The key code is cleared so that
    // nothing handles the key a second time.
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if (a.index != CajaEmpresa || a.keyCode != forms::vbKeyF2) return;
        a.keyCode = 0;
        consulta();
    });
    // Click does not tell which button was used, so MouseDown, which comes first, records it:
    // right gives order 0, any other gives 1. F2 does not touch OrdenConsulta and uses the value
    // already there.
    on("Image1", forms::Evento::MouseDown,
       [this](forms::EventArgs& a) { modulo_.OrdenConsulta = a.button == forms::vbRightButton ? 0 : 1; });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs&) { consulta(); });
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0) llenaFuentes();
    });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Impresora_Click(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Salir(); });
    // The text is captured by value because the returned handler outlives this call.
    const auto ayuda = [](const QString& texto) {
        return [texto](forms::EventArgs& a) {
            float y = 0;
            AsignaToolTipModelo(texto, y, *a.control);
        };
    };
    on("Impresora", forms::Evento::MouseMove, ayuda(QStringLiteral(" Visualización por pantalla ")));
    on("Salir", forms::Evento::MouseMove, ayuda(QStringLiteral(" Regresar al menu anterior  ")));
}

// Looked up anew at each call, so it follows FormularioListado. Without a calling window the empty
// name matches no entry and gives the fallback branch.
const RamaListado& ImprMant::rama() const {
    return RamaDeListado(modulo_.FormularioListado ? modulo_.FormularioListado->Name() : QString());
}

QString ImprMant::texto(int indice) const {
    return get<forms::TextBox>("Text1", indice).Text();
}

void ImprMant::onLoad() {
    Move(Left(), Top(), 9528, 6900);
    const auto& panel = control("SSPanel1", 0);
    const auto& animacion = control("AniGIF1");
    // The animation's position is relative to the panel, so the panel's offset is added. Taking
    // its left margin off twice leaves equal margins: a panel 9000 wide with a margin of 100 gives
    // a banner 8800 wide.
    banner_.coloca(*this, QRect(animacion.Left() + panel.Left(), animacion.Top() + panel.Top(),
                                panel.Width() - 2 * animacion.Left(), animacion.Height()));
    records::CargaConfiguracion(modulo_.sesion);
    CenterOnScreen();
    general::LlenaImpresorasListado(get<forms::ListBox>("List1", 0), modulo_.sesion.RegDatosGenerales);
    ReglaDePeriodo(get<forms::TextBox>("Text1", CajaPeriodo), rama().periodicidad);
}

// The calling window stays disabled while this one is active; the first activation places the focus.
void ImprMant::onActivate() {
    if (modulo_.FormularioListado) modulo_.FormularioListado->SetEnabled(false);
    // Once a box has been entered, later activations, such as the return from a message or the
    // grid, leave the focus where it is.
    if (CampoActual != 0) return;
    const RamaListado& r = rama();
    if (r.ventana.isEmpty()) return;
    const auto vacia = [this](int caja) { return rt::Trim(texto(caja)).isEmpty(); };
    QString destino = QStringLiteral("Text1");
    int indice = CajaEmpresa;
    // A company box worth zero, blank included, keeps the company box as the target whatever the
    // branch asks for.
    if (general::ImporteCaja(*this, CajaEmpresa) != 0) {
        switch (r.foco) {
        case FocoListado::Periodo:
            indice = CajaPeriodo;
            break;
        case FocoListado::ClaveOMostrar:
        // The first missing datum gets the focus, otherwise the show button does. For M193MA01 a
        // blank key leads to box 3, while a key of A leads to Impresora, whose index -1 stands for
        // a control outside any array.
        case FocoListado::PeriodoOMostrar: {
            const int caja = r.foco == FocoListado::ClaveOMostrar ? CajaClave : CajaPeriodo;
            if (vacia(caja))
                indice = caja;
            else
                destino = QStringLiteral("Impresora"), indice = -1;
            break;
        }
        case FocoListado::Mostrar:
            destino = QStringLiteral("Impresora"), indice = -1;
            break;
        case FocoListado::Ninguno:
            return;
        }
    }
    forms::Control& c = control(destino, indice);
    if (c.canTakeFocus()) c.SetFocus();
}

void ImprMant::onKeyDown(int& keyCode, int) {
    TeclaFlechaListado(*this, keyCode, CampoActual, CajaEmpresa, QStringLiteral("Papel"));
}

void ImprMant::onKeyPress(int& keyAscii) {
    if (TeclaSalidaListado(*this, keyAscii)) Salir();
}

void ImprMant::onUnload(int&) {
    DevuelveFocoListado(modulo_.FormularioListado);
    banner_.quita(*this);
}

void ImprMant::Salir() {
    // Refuses to close during a listing, which still uses this window and its controls. The name
    // has to be the one Impresora_Click gives its LongRun.
    if (forms::LongRun::running(*this, QStringLiteral("Impresora"))) return;
    forms::DoEvents();
    Hide();
    forms::DoEvents();
    Unload();
}

// CampoActual is not cleared when the box is left, so it still names the last box after the focus
// has gone to a button.
void ImprMant::entra(int indice) {
    control("Text1", indice).SetBackColor(kBlanco);
    CampoActual = indice;
}

void ImprMant::deja(int indice) {
    auto& caja = get<forms::TextBox>("Text1", indice);
    caja.SetBackColor(kGris);
    // One-shot flag: consulta raises it so that the box losing the focus to the lookup is not
    // validated, and the first box left spends it. The colour has already changed by then, so it
    // is right in both cases.
    if (std::exchange(modulo_.SaltaValidacion, false)) return;
    try {
        if (indice == CajaEmpresa) {
            // The focus returns to a rejected code only if the window is still visible, because a
            // box can also lose the focus while the window is being hidden.
            if (!SaleCodigoEmpresa(modulo_, caja, get<forms::TextBox>("Text1", CajaNombre), false) &&
                isVisible() && caja.canTakeFocus())
                caja.SetFocus();
        } else if (indice == CajaPeriodo && rt::Trim(caja.Text()).size() == 1) {
            // Only a single character is reformatted: "3" becomes "03", and "0" becomes a blank
            // through the third section of the format, which CompruebaCampo then treats as empty.
            // A period such as "1T" stays as typed.
            caja.SetText(rt::Format(general::ConvierteNumero(caja.Text()), QStringLiteral("00;; ")));
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The key box holds the key the calling window accepts, or nothing (ValidaClave); the period box goes
// through its rule.
void ImprMant::teclaCaja(int indice, int& keyAscii) {
    const RamaListado& r = rama();
    if (indice == CajaClave) {
        const QString tecla = QString(QChar(keyAscii)).toUpper();
        QString clave = QString(QChar(keyAscii));
        // With the keys "ABC", typing b stores B, while z or a control character such as Backspace
        // empties the box.
        if (!r.claves.isEmpty()) clave = r.claves.contains(tecla) && keyAscii >= 32 ? tecla : QString();
        get<forms::TextBox>("Text1", CajaClave).SetText(clave);
        // The text has been set above, so the key is cancelled; otherwise the box would insert the
        // character as well.
        keyAscii = 0;
    } else if (indice == CajaPeriodo && !r.periodicidad.isEmpty()) {
        FiltraTeclaPeriodo(get<forms::TextBox>("Text1", CajaPeriodo), keyAscii, r.periodicidad);
    }
}

// A cancelled lookup empties both boxes.
void ImprMant::consulta() {
    SetMousePointer(Reloj);
    try {
        if (modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos).RecordCount() > 0) {
            // Raised before the lookup opens, because opening it takes the focus away and deja
            // would validate a half-typed code.
            modulo_.SaltaValidacion = true;
            auto& codigo = get<forms::TextBox>("Text1", CajaEmpresa);
            auto& nombre = get<forms::TextBox>("Text1", CajaNombre);
            if (!ConsultaEmpresas(modulo_, codigo, nombre)) {
                codigo.SetText(QString());
                nombre.SetText(QString());
            }
            forms::Control& clave = control("Text1", CajaClave);
            if (clave.Visible()) clave.SetFocus();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Placed after the catch so that the pointer is restored on failure too.
    SetMousePointer(0);
}

void ImprMant::llenaFuentes() {
    general::LlenaFuentesListado(get<forms::ListBox>("List1", 1), get<forms::ListBox>("List1", 0),
                                 modulo_.sesion.RegDatosGenerales);
}

int ImprMant::CompruebaCampo(int indice) {
    auto& caja = get<forms::TextBox>("Text1", indice);
    // Hidden boxes pass, which lets Impresora_Click check the same three boxes for every branch. A
    // box holding only spaces counts as blank.
    if (!caja.Visible() || !rt::Trim(caja.Text()).isEmpty()) return 0;
    caja.SetFocus();
    forms::MsgBox(QStringLiteral("Es preciso especificar ") + get<forms::Label>("Label1", indice).Caption());
    return -1;
}

void ImprMant::Impresora_Click() {
    // The run lets events through before its grid opens: a press meanwhile starts nothing.
    forms::LongRun run(*this, QStringLiteral("Impresora"), {&control("Impresora"), &control("Salir")},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    // Stops at the first blank box, so one press gives at most one message.
    for (int caja : {CajaEmpresa, CajaClave, CajaPeriodo})
        if (CompruebaCampo(caja) != 0) return;
    // CampoActual may still be 0, which is no box, so the company box stands in for it.
    forms::Control& ultima = control("Text1", CampoActual == 0 ? CajaEmpresa : CampoActual);
    if (ultima.canTakeFocus()) ultima.SetFocus();
    forms::DoEvents();
    SetMousePointer(Reloj);
    try {
        // The grid is local and must outlive the listing method; it does, because generaListado
        // shows it modally and returns only after it closes.
        DbGridPendientes grid(modulo_);
        grid.Load();
        grid.ocultaOrden();
        QString subtitulo = QStringLiteral("EMPRESA: ") + texto(CajaEmpresa) + u' ' + texto(CajaNombre);
        if (control("Text1", CajaClave).Visible())
            subtitulo += QStringLiteral("  CLAVE: ") + texto(CajaClave);
        if (control("Text1", CajaPeriodo).Visible())
            subtitulo += QStringLiteral("  PERIODO: ") + texto(CajaPeriodo);
        grid.setSubtitulo(subtitulo);
        // The grid's print reads the printer, the font and the paper of this window.
        forms::Ventana* const modelo = std::exchange(modulo_.FormularioModelo, this);
        // Restoring in a destructor covers exceptions as well. It is declared after the grid and
        // so runs first: FormularioModelo is already back when the grid is destroyed.
        struct Devuelve {
            ModuloFiscarn& m;
            forms::Ventana* modelo;
            ~Devuelve() { m.FormularioModelo = modelo; }
        } devuelve{modulo_, modelo};
        // A branch without a listing ends here, and the loaded grid is dropped without being
        // shown.
        if (const auto genera = rama().genera) (this->*genera)(grid);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void ImprMant::generaListado(DbGridPendientes& grid, const QString& titulo,
                             std::vector<lookup::ListingColumn> columnas, int ancha,
                             const std::function<bool(dao::Recordset&, dao::Recordset&)>& llena,
                             const QString& indice, const std::function<bool()>& previo) {
    try {
        // A clone has its own current record, so moving through the rows here does not move the
        // session's table.
        modulo_.RsPendientes = modulo_.sesion.tablaAbierta(ranuras::PendientesMensual).Clone();
        modulo_.RsPendientes->setIndex(indice);
        dao::DBEngine::Idle();
        // Raised inside the try, so a missing table ends in the error box and not in a null
        // dereference.
        if (!modulo_.RsListado) rt::raise(91);
        dao::Recordset& modelo = *modulo_.RsListado;
        if (modelo.RecordCount() == 0) return;
        // Runs before the transaction because it may wait on a message box. A refusal also leaves
        // the rows of the previous listing untouched.
        if (previo && !previo()) return;
        dao::Recordset& pendientes = *modulo_.RsPendientes;
        bool hayFilas = false;
        // The result leaves through hayFilas so that the message and the modal grid come after the
        // transaction; a user lingering in either would otherwise hold it open.
        dao::inTransaction([&] {
            listados::VaciaPendientes(pendientes);
            hayFilas = llena(modelo, pendientes);
        });
        if (!hayFilas) {
            forms::MsgBox(QStringLiteral("No existen detos para estas especificaciones"));
            return;
        }
        // MoveFirst fails on an empty recordset, so it has to stay below the check for rows.
        pendientes.MoveFirst();
        forms::DoEvents();
        grid.setTitulo(titulo + QString(5, u' ') + rt::dateText(modulo_.sesion.FechaTrabajo));
        grid.data().SetRecordset(modulo_.RsPendientes);
        // The columns not laid out are hidden, and the grid's print stops at the first without a caption.
        while (int(columnas.size()) < grid.grid().ColumnCount()) columnas.push_back({});
        // The list is now at least as long as the grid is wide: with 12 grid columns, the 4 of
        // form 415 have gained 8 blank ones. The padding stays in this method's own copy.
        lookup::setGridColumns(grid.grid(), columnas);
        // Column numbers count from 0. This follows the layout because the width to hand out is
        // what the other columns leave.
        lookup::widenColumn(grid.grid(), ancha);
        forms::showModal(grid);
    } catch (const rt::Error& error) {
        // Errors of the listing end here; the catch in Impresora_Click serves the steps around it,
        // such as loading the grid.
        general::MuestraError(error);
    }
}

std::optional<listados::Meses> ImprMant::mesesDelPeriodo() {
    // An empty result doubles as the stop signal: listings that need months call this from their
    // previo callback.
    const std::optional<listados::Meses> meses = listados::MesesPeriodo(texto(CajaPeriodo));
    if (!meses)
        forms::MsgBox(
            QStringLiteral("El periodo ha de ser un mes (1 a 12), un trimestre (1T a 4T) o el año (0A)."),
            forms::vbExclamation);
    return meses;
}

} // namespace fiscarn
