/*
 * Runs the window that bounds a listing of the pending-returns work table by a first and a last
 * row. Text1 holds both ends: boxes 1 and 2 are the code and name of the first, 3 and 4 those of
 * the last, and the order of the pending list decides whether codes or names can be typed. An end
 * is set by leaving its box (compruebaExtremo) or by the lookup (consulta). Either way
 * RsPendientes is first put on a row and PoneExtremo copies that row into the boxes, so the
 * recordset's current row is state shared by these methods.
 */
#include "taxforms/relaciones.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/db_grid_pendientes.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/pendientes_terminal.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/lista_impresoras.h"
#include "lookup/cls_consultas.h"
#include "store/records/carga_configuracion.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/figure_entry.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace fiscarn {
namespace {

namespace pendientes = campos::PendientesMensual;

// White marks the box with the focus, dark grey a usable box at rest, and light grey a box that
// cannot be typed in.
constexpr std::uint32_t kBlanco = 0x00FFFFFF;
constexpr std::uint32_t kOscuro = 0x00808080;
constexpr std::uint32_t kClaro = 0x00C0C0C0;
constexpr std::uint32_t kNegro = 0x00000000;

// An empty "A" name stands for the last name of the list.
const QString kUltimoNombre = QString(19, u'Z');

// The other box of a range box's end: the name after a code box, the code before a name box.
int otraCaja(int indice) {
    return indice % 2 == 1 ? indice + 1 : indice - 1;
}

} // namespace

Relaciones::Relaciones(ModuloFiscarn& modulo, DbGridPendientes& lista)
    : Ventana(QStringLiteral("Relaciones")), modulo_(modulo), lista_(lista) {
    build(QStringLiteral("relaciones"));
    SetBorderStyle(3);
    SetStartUpPosition(2);
    SetKeyPreview(true);
    on("Text1", forms::Evento::GotFocus, [this](forms::EventArgs& a) {
        a.control->SetBackColor(kBlanco);
        // Remembered so that onActivate can return the focus to the box last used.
        CampoActivo = a.index;
        forms::enterFigure(dynamic_cast<forms::TextBox&>(*a.control));
    });
    on("Text1", forms::Evento::LostFocus, [this](forms::EventArgs& a) {
        a.control->SetBackColor(kOscuro);
        // Consumes the flag, so only one departure goes unchecked. The figure must also hold
        // before the end is sought in the table.
        if (std::exchange(modulo_.SaltaValidacion, false)) return;
        if (!forms::figureHolds(*this, dynamic_cast<forms::TextBox&>(*a.control))) return;
        compruebaExtremo(a.index);
    });
    // A name typed anew has no code until it is checked or looked up.
    on("Text1", forms::Evento::Change, [this](forms::EventArgs& a) {
        if (a.index == 2 || a.index == 4) get<forms::TextBox>("Text1", a.index - 1).SetText({});
    });
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if (a.keyCode != forms::vbKeyF2) return;
        a.keyCode = 0;
        // F2 in either box of an end opens the lookup of that end: 1 and 2 give 1, 3 and 4 give 3,
        // the same numbers the pictures pass.
        consulta(a.index <= 2 ? 1 : 3);
    });
    // MouseDown comes before Click, so the order is already chosen when the lookup opens: 0 for
    // the right button, 1 for the others. F2 does not set it and uses the order left by the last
    // click.
    on("Image1", forms::Evento::MouseDown,
       [this](forms::EventArgs& a) { modulo_.OrdenConsulta = a.button == forms::vbRightButton ? 0 : 1; });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { consulta(a.index); });
    // The second list depends on the printer chosen in the first, so it is filled again at each
    // click there.
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0) llenaFuentes();
    });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Imprimir(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Salir(); });
    const auto ayuda = [](const QString& texto) {
        // The text is captured by value because the handler outlives this constructor.
        return [texto](forms::EventArgs& a) {
            float y = 0;
            AsignaToolTipModelo(texto, y, *a.control);
        };
    };
    on("Impresora", forms::Evento::MouseMove, ayuda({}));
    on("Salir", forms::Evento::MouseMove, ayuda(QStringLiteral(" Salir ")));
}

bool Relaciones::porNombre() const {
    return lista_.porNombre();
}

void Relaciones::onLoad() {
    // The configuration is loaded before llenaImpresoras, which works from the session's general
    // settings.
    records::CargaConfiguracion(modulo_.sesion);
    Move(Left(), Top(), 9528, 6900);
    const auto& panel = control("SSPanel1", 2);
    const auto& banner = control("AniGIF1");
    // The banner control's position is relative to its panel, so the panel's offset is added to
    // get window coordinates. Its width is the panel's less the same margin on both sides.
    banner_.coloca(*this, QRect(banner.Left() + panel.Left(), banner.Top() + panel.Top(),
                                panel.Width() - 2 * banner.Left(), banner.Height()));
    CenterOnScreen();
    llenaImpresoras();
    const bool nombres = porNombre();
    for (int i = 1; i <= 4; ++i) {
        // Even boxes are names and odd ones codes. In name order 2 and 4 are usable, otherwise 1
        // and 3; the other two only display what the row found puts in them.
        const bool usable = (i % 2 == 0) == nombres;
        auto& caja = get<forms::TextBox>("Text1", i);
        caja.SetBackColor(usable ? kOscuro : kClaro);
        caja.SetForeColor(usable ? kNegro : kOscuro);
        caja.SetEnabled(usable);
    }
    CampoActivo = nombres ? 2 : 1;
}

void Relaciones::onActivate() {
    auto& caja = control("Text1", CampoActivo);
    if (caja.canTakeFocus()) caja.SetFocus();
}

// The arrows move between controls, backwards for up. The key is zeroed so that the focused
// control does not act on it as well.
void Relaciones::onKeyDown(int& keyCode, int) {
    if (keyCode == forms::vbKeyUp || keyCode == forms::vbKeyDown) {
        tabToNext(keyCode == forms::vbKeyUp);
        keyCode = 0;
    }
}

void Relaciones::onKeyPress(int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) {
        keyAscii = 0;
        tabToNext(false);
    } else if (keyAscii == forms::vbKeyEscape) {
        keyAscii = 0;
        Salir();
    }
}

void Relaciones::onUnload(int&) {
    banner_.quita(*this);
}

// The window is hidden and pending events are handled before it is unloaded, so it leaves the
// screen at once.
void Relaciones::Salir() {
    Hide();
    forms::DoEvents();
    Unload();
}

void Relaciones::LimpiaExtremo(int indice) {
    if (indice < 1 || indice > 4) return;
    get<forms::TextBox>("Text1", indice).SetText({});
    // An end is emptied as a pair, so a code never stays beside a name that has been cleared.
    get<forms::TextBox>("Text1", otraCaja(indice)).SetText({});
}

// The name goes first: writing a name box empties the code beside it.
void Relaciones::PoneExtremo(int indice) {
    if (indice < 1 || indice > 4) return;
    dao::Recordset& filas = *modulo_.RsPendientes;
    // For box 3 or 4 the name box is 4 and the code box 3, so either index of an end gives the
    // same result.
    const int nombre = indice % 2 == 0 ? indice : indice + 1;
    get<forms::TextBox>("Text1", nombre).SetText(general::TextoCampo(filas, pendientes::campo0));
    get<forms::TextBox>("Text1", nombre - 1).SetText(general::TextoCampo(filas, pendientes::campo1));
}

// Replaces what was typed with a real row of the list: the first at or after it for boxes 1 and 2,
// the last at or before it for 3 and 4. Nothing is checked while the module has no list.
void Relaciones::compruebaExtremo(int indice) {
    if (indice < 1 || indice > 4 || !modulo_.RsPendientes) return;
    auto& caja = get<forms::TextBox>("Text1", indice);
    auto& codigoA = get<forms::TextBox>("Text1", 3);
    dao::Recordset& filas = *modulo_.RsPendientes;
    const bool empresas = get<forms::Label>("Label1", 0).Caption() == "Empresas";
    const auto formatea = [&] {
        // A company code of 7 becomes \"00007\" and 0 a blank. When the list is of NIFs the text
        // is left as typed.
        if (empresas) caja.SetText(rt::Format(rt::Val(forms::figureText(caja)), QStringLiteral("00000;; ")));
    };
    try {
        switch (indice) {
        case 1:
            formatea();
            filas.Seek(">=", caja.Text());
            break;
        case 3: {
            formatea();
            // A NIF of the list is a code, a company's code a figure.
            const bool ultima = rt::Trim(caja.Text()).isEmpty() ||
                                rt::Val(empresas ? forms::figureText(caja) : caja.Text()) == 0;
            filas.Seek("<=", ultima ? QString(caja.MaxLength(), u'Z') : caja.Text());
            break;
        }
        case 2:
            // The empty code makes the seek start before every row of that name, so with several
            // rows of the same name the range begins at the first.
            filas.Seek(">=", caja.Text(), QString());
            break;
        case 4: {
            const QString nombre = rt::RTrim(caja.Text()).isEmpty() ? kUltimoNombre : caja.Text();
            // Typing a name empties the code beside it, and a code of Z then stands after the
            // figure codes, so rows that share the name are included up to the last. A code set by
            // the lookup is kept and ends the range at that very row.
            const QString codigo =
                rt::Trim(codigoA.Text()).isEmpty() ? QString(codigoA.MaxLength(), u'Z') : codigoA.Text();
            filas.Seek("<=", nombre, codigo);
            break;
        }
        }
        if (filas.NoMatch()) {
            // Both boxes are emptied before the message, so the rejected value is no longer in the
            // window when the user answers it.
            LimpiaExtremo(indice);
            forms::MsgBox(indice <= 2 ? QStringLiteral("No hay empresas en la lista a partir de ese valor.")
                                      : QStringLiteral("No hay empresas en la lista hasta ese valor."),
                          forms::vbExclamation);
            if (isVisible() && caja.canTakeFocus()) caja.SetFocus();
        } else {
            PoneExtremo(indice);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The lookup lists the rows of the work table, name in characters 1 to 53 and code from 56.
void Relaciones::consulta(int imagen) {
    if (!modulo_.RsPendientes) return;
    SetMousePointer(11);
    EstadoFiscarn& e = modulo_;
    // Emptied so that closing the lookup without a choice leaves a blank line, which LeePendientes
    // answers with false, and the boxes keep their values.
    e.DevueltoConsulta.clear();
    try {
        if (e.RsPendientes->RecordCount() > 0) {
            const bool empresas = get<forms::Label>("Label1", 0).Caption() == "Empresas";
            const std::vector<rt::Variant> columnas{"000", "010"};
            std::shared_ptr<dao::Database> ninguna;
            auto consultas = com::CreateObject<lookup::ClsConsultas>(lookup::kClsConsultasClassId);
            consultas->Carga_Consulta(columnas, QStringLiteral("Select * from PendientesMensual"), ninguna,
                                      e.sesion.MiT, RutaPendientesTerminal(modulo_),
                                      empresas ? QStringLiteral("Empresas") : QStringLiteral("Nif"),
                                      e.OrdenConsulta, e.DevueltoConsulta);
            // LeePendientes leaves RsPendientes on the chosen row and PoneExtremo reads it from
            // there, so the order is fixed. `imagen` is the code box of the end, and the name box
            // is one further.
            if (LeePendientes()) PoneExtremo(porNombre() ? imagen + 1 : imagen);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Reached after an error too, since the handler above does not return, so the hourglass does
    // not stay on.
    SetMousePointer(0);
}

// The line pads name and code to their columns: they are sought without those blanks.
bool Relaciones::LeePendientes() {
    const QString& linea = modulo_.DevueltoConsulta;
    if (rt::Trim(linea).isEmpty()) return false;
    try {
        dao::Recordset& filas = *modulo_.RsPendientes;
        // The code's width is taken from its box, so the same line layout serves company codes and
        // longer NIFs.
        const QString codigo = rt::RTrim(rt::Mid(linea, 56, get<forms::TextBox>("Text1", 1).MaxLength()));
        // The keys must match the index the list is on: name and code in name order, the code
        // alone otherwise. Seeking both in name order tells apart rows with the same name.
        if (porNombre())
            filas.Seek("=", rt::RTrim(rt::Mid(linea, 1, 53)), codigo);
        else
            filas.Seek("=", codigo);
        dao::DBEngine::Idle();
        return !filas.NoMatch();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

// List1 holds the printers at index 0 and, at index 1, the fonts that llenaFuentes fills for the
// printer chosen.
void Relaciones::llenaImpresoras() {
    general::LlenaImpresorasListado(get<forms::ListBox>("List1", 0), modulo_.sesion.RegDatosGenerales);
}

void Relaciones::llenaFuentes() {
    general::LlenaFuentesListado(get<forms::ListBox>("List1", 1), get<forms::ListBox>("List1", 0),
                                 modulo_.sesion.RegDatosGenerales);
}

} // namespace fiscarn
