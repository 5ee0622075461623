// The employee agreement window's concept lines: the grid's marks and Delete key, the line entry with its
// concept number check, kind and A/D boxes, formula choice and lookups, and the two line buttons.
#include "agreements/aviso_error.h"
#include "agreements/entrada_linea.h"
#include "agreements/m_con_trabajador.h"
#include "agreements/m_conceptos_nom.h"
#include "agreements/m_formulas_emp.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "employees/incidencias/filas_clave.h"

#include "platform/forms/figure_entry.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QGuiApplication>

namespace pactor {
namespace {

namespace cc = campos::ConTrabajadorConceptos;
namespace cn = campos::ConceptosNOM;
namespace fe = campos::FormulasEmp;

// A grid with more rows than this (its heading too) shows the line saved last marked.
constexpr int FilasSinMarcarUltima = 15;
// Where the concept lookup's line holds the number; where the formula lookup's holds the formula's.
constexpr int PosicionConcepto = 10;
// Counted from zero: the formula's text comes first in the line and its number starts at the 28th
// character.
constexpr int PosicionFormula = 27;

// A question whose two texts stand two carriage returns apart.
QString pregunta(const QString& aviso, const QString& que) {
    return aviso + QStringLiteral("\r\r") + que;
}

const QString AltaConcepto = QStringLiteral(" ¿ Quiere darlo de alta en el menu Conceptos Nómina ?");
const QString AltaFormula = QStringLiteral(" ¿ Quiere darla de alta en el menu Fórmulas Empresa ?");

} // namespace

// --- The line entry
// ------------------------------------------------------------------------------------------

void MConTrabajador::LimpiaLinea(int codigo) {
    // LimpiaClaves does nothing when its first box lies past 3, so 98 and 99 leave the key alone,
    // as 4 does. Code 0 needs the test, since a loop from 0 would run through the whole key. As
    // for the entry, 98 starts at its third part, keeping number and text, 99 at its second,
    // keeping the number, and the other codes empty it all. Code 3, for example, empties the
    // situation and the whole entry.
    rejilla_->DesmarcaLineas();
    if (codigo != 0) LimpiaClaves(codigo, 3);
    LimpiaEntrada(*this, codigo == 98 ? 3 : codigo == 99 ? 2 : 1);
}

void MConTrabajador::LimpiaClaves(int primera, int ultima) {
    for (int caja = primera; caja <= ultima; ++caja) ponTexto(caja, QString());
}

// The line on which the table stands into the entry.
void MConTrabajador::AsignaLinea() {
    try {
        MuestraLinea(*this, LineaDeFila(tabla(ranuras::ConTrabajadorConceptos), cc::campo3));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool MConTrabajador::ValidaLinea(int indice) {
    // A key box fails when it is zero or not of its full width. An employee typed as 12 is
    // therefore refused until leaving the box has padded it to 00012.
    const auto falta = [this](int caja, int ancho) {
        return cifra(caja) == 0 || texto(caja).size() != ancho;
    };
    // The inner indice is the box to focus and hides the method's own. It returns false so that a
    // failed check can tell, focus and leave in one statement.
    const auto avisa = [this](const char* aviso, const QString& caja, int indice) {
        forms::MsgBox(QString::fromUtf8(aviso));
        enfoca(caja, indice);
        return false;
    };
    const QString text1 = QStringLiteral("Text1");
    // The checks run in this order and stop at the first one that fails, so the user gets one
    // message at a time.
    if (falta(1, cc::campo0.ancho)) return avisa("Es preciso introducir el Mes", text1, indice);
    if (falta(2, cc::campo1.ancho)) return avisa("Es preciso introducir el Trabajador", text1, 2);
    auto& tipo = get<forms::ComboBox>(QStringLiteral("Combo1"), 1);
    if (TipoIncompleto(tipo.Text())) {
        // An incomplete kind is emptied before the message, so the user starts it again from
        // nothing.
        tipo.SetText(QString());
        return avisa("                 Tipo Incorrecto", QStringLiteral("Combo1"), 1);
    }
    if (falta(3, cc::campo2.ancho)) return avisa("Es preciso introducir la Situación", text1, 3);
    const QString numero = control(QStringLiteral("Text2"), 1).prop("Text").toString();
    // Same rule as for the key boxes: 7 is refused and 007, as dejaNumero pads it, is accepted.
    if (rt::Val(numero) == 0 || numero.size() != cc::campo3.ancho)
        return avisa("Es preciso introducir el Número de Concepto", QStringLiteral("Text2"), 1);
    return true;
}

// The number typed must be a concept of the catalogue: its text comes in, and the month's line of that
// number when it has one.
void MConTrabajador::dejaNumero() {
    auto& caja = get<forms::TextBox>(QStringLiteral("Text2"), 1);
    try {
        // A typed 7 becomes 007, the form in which the catalogue and the month's lines are
        // searched; 0 or nothing becomes a single space.
        caja.setProp("Text", rt::Format(rt::Val(forms::figureText(caja)), QStringLiteral("000;; ")));
        const QString numero = caja.prop("Text").toString();
        clavefich = numero;
        dao::Recordset& catalogo = tabla(ranuras::ConceptosNOM);
        const bool vacio = catalogo.RecordCount() == 0;
        // An empty catalogue is tested first, so no search is run on a table without rows. The
        // search also leaves the catalogue on the concept found, whose text is read further down.
        if (vacio || !obrant::BuscaClaveLibre(catalogo, QStringLiteral("ICampo0"), {numero})) {
            LimpiaLinea(99);
            // A box left blank empties the rest of the entry and asks nothing.
            if (numero.trimmed().isEmpty()) return;
            const QString aviso =
                vacio ? QStringLiteral("                                No exite ningún cocepto ")
                      : QStringLiteral("                                ¡¡¡ Concepto inexistente !!! ");
            const bool siAlta = forms::MsgBox(pregunta(aviso, AltaConcepto), forms::vbYesNo) == forms::vbYes;
            if (siAlta) ConsultaNomina_Click();
            // After a visit to the concepts window, or with an empty catalogue, the number is
            // emptied and has to be typed again, which is what looks it up anew. If the user
            // declines and the catalogue has concepts, the number stays in the box.
            if (vacio || siAlta) {
                caja.setProp("Text", QString());
                enfoca(QStringLiteral("Text2"), 1);
            }
            return;
        }
        control(QStringLiteral("Text2"), 2).setProp("Text", general::QuitaNulo(catalogo.value(cn::campo2)));
        dao::Recordset& conceptos = tabla(ranuras::ConTrabajadorConceptos);
        // With no stored line at all there is nothing to search: the concept's text is in and the
        // rest of the entry stays as it is.
        if (conceptos.RecordCount() == 0) return;
        if (!BuscaLinea(conceptos, clave(), numero)) {
            // The concept is valid but new to this month: 98 keeps its number and text, empties
            // the rest and the focus goes on to the kind.
            LimpiaLinea(98);
            enfoca(QStringLiteral("Combo1"), 1);
            return;
        }
        rejilla_->pp = 0;
        rejilla_->DesmarcaLineas();
        ResaltaLineaActual();
        // AsignaLinea fills the entry from the stored line. The catalogue's text is kept aside and
        // put back afterwards, so the entry shows the concept as the catalogue names it now.
        const QString textoCatalogo = control(QStringLiteral("Text2"), 2).prop("Text").toString();
        AsignaLinea();
        control(QStringLiteral("Text2"), 2).setProp("Text", textoCatalogo);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The kind box builds its codes key by key; the A/D box takes A or D.
void MConTrabajador::teclaLista(forms::EventArgs& a) {
    if (a.index == 2) {
        TeclaEnAbono(*this, a.keyAscii);
        return;
    }
    // A false answer ends the handling of the key here; only a true one goes on to the focus moves
    // that start the formula choice.
    if (!TeclaEnTipo(*this, a.keyAscii)) return;
    // Leaving the box holding "F" starts the formula choice.
    enfoca(QStringLiteral("Combo1"), 2);
    // The focus returns to the kind box, so the user goes on where he was typing.
    enfoca(QStringLiteral("Combo1"), 1);
}

void MConTrabajador::eligeLista(forms::EventArgs& a) {
    a.control->SetBackColor(0xFFFFFF);
    // The index is tested first, so the cast, which throws on a control that is not a combo box,
    // is only made for the kind box. Moving the focus to the A/D box leaves the kind box and so
    // starts the formula choice; here the focus is not brought back.
    if (a.index == 1 && dynamic_cast<forms::ComboBox&>(*a.control).Text().trimmed() == QLatin1String("F"))
        enfoca(QStringLiteral("Combo1"), 2);
}

void MConTrabajador::dejaTipo() {
    // Only a bare F asks for a formula. Once the number has been added the text no longer equals
    // F, and leaving the box again does not repeat the lookup.
    if (get<forms::ComboBox>(QStringLiteral("Combo1"), 1).Text().trimmed() == QLatin1String("F"))
        SeleccionaFormula();
}

void MConTrabajador::SeleccionaFormula() {
    general::ConReloj(*this, [this] {
        auto& tipo = get<forms::ComboBox>(QStringLiteral("Combo1"), 1);
        if (!tieneFilas(ranuras::FormulasEmp)) {
            // Without formulas the F cannot be completed, so the kind falls back to the first
            // entry of its list before the question is put. A formula added in the window that may
            // follow is not brought into the box: F has to be chosen again.
            tipo.SetText(QString());
            enfoca(QStringLiteral("Combo1"), 1);
            tipo.SetText(tipo.List(0));
            if (forms::MsgBox(pregunta(QStringLiteral("                  No hay almacenada ninguna fórmula "),
                                       AltaFormula),
                              forms::vbYesNo) == forms::vbYes)
                ConsultaFormula_Click();
            return;
        }
        const QString linea = general::ConsultaTabla(
            estado(), estado().OrdenLista,
            {general::ColumnaConsulta(fe::campo1, '0'), general::ColumnaConsulta(fe::campo0, '1')},
            QStringLiteral("select campo0 , campo1 from FormulasEmp "),
            schema::activeDatabasePath(estado(), schema::DatabaseKind::Company),
            QStringLiteral("Formulas Empresa"));
        // With nothing chosen the kind stays a bare F, and the next exit from the box asks again.
        if (!linea.isEmpty())
            tipo.SetText(QStringLiteral("F") + linea.mid(PosicionFormula, fe::campo0.ancho));
    });
}

void MConTrabajador::consultaTipos() {
    general::ConReloj(*this, [this] {
        // The focus must be on the kind box before the list opens: the later move to the A/D box
        // starts the formula choice only because it leaves this one.
        enfoca(QStringLiteral("Combo1"), 1);
        std::vector<rt::Variant> lineas;
        for (const QString& linea : TiposConcepto()) lineas.emplace_back(linea);
        const QString linea =
            general::ConsultaLineas(estado().OrdenLista, lineas, QStringLiteral("Tipo de Concepto"));
        if (linea.isEmpty()) return;
        // The code stands in the first three characters of the line. A one-letter code comes
        // padded, hence the trim before it is compared with F.
        get<forms::ComboBox>(QStringLiteral("Combo1"), 1).SetText(linea.left(3));
        if (linea.left(3).trimmed() == QLatin1String("F")) enfoca(QStringLiteral("Combo1"), 2);
    });
}

// A concept the month has shows its line; another one starts a new line.
void MConTrabajador::consultaConcepto() {
    general::ConReloj(*this, [this] {
        enfoca(QStringLiteral("Text2"), 1);
        if (!tieneFilas(ranuras::ConceptosNOM)) return;
        const QString linea = general::ConsultaTabla(
            estado(), estado().OrdenLista,
            {general::ColumnaConsulta(cn::campo2, '0'), general::ColumnaConsulta(cn::campo0, '0')},
            QStringLiteral("select campo0 , campo2 from ConceptosNOM order by campo0"),
            schema::databasePath(estado(), schema::DatabaseKind::General), QStringLiteral("ConceptosNOM"));
        // Nothing chosen, nothing changed: the entry keeps its line.
        if (linea.trimmed().isEmpty()) return;
        const QString numero = linea.mid(PosicionConcepto, cn::campo0.ancho);
        if (!BuscaLinea(tabla(ranuras::ConTrabajadorConceptos), clave(), numero)) {
            control(QStringLiteral("Text2"), 2).setProp("Text", linea.left(cn::campo2.ancho));
            control(QStringLiteral("Text2"), 1).setProp("Text", numero);
            // The number and text just written survive because 98 empties only what comes after
            // them.
            LimpiaLinea(98);
            enfoca(QStringLiteral("Combo1"), 1);
            return;
        }
        // BuscaLinea has left the table on the line, which is read here together with its key and
        // the employee's name. It has to precede ResaltaLineaActual, which looks for the number in
        // the entry. Unlike dejaNumero, this path does not put the catalogue's text back.
        MuestraLineaConceptos();
        rejilla_->pp = 0;
        rejilla_->DesmarcaLineas();
        ResaltaLineaActual();
    });
}

// --- The grid
// ------------------------------------------------------------------------------------------------

// A click brings its line into the entry and marks it: alone, or with Ctrl (pressed in the grid or held)
// besides the others.
void MConTrabajador::pulsaRejilla() {
    auto& g = get<forms::FlexGrid>(QStringLiteral("Grid1"));
    const int fila = g.Row();
    // The heading is row 0 and holds no line, so a click there neither marks nor loads.
    if (fila <= 0) return;
    try {
        const bool conControl = !presion || (QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
        // The entry is only filled when the row has a line and that line is still stored; the row
        // is passed on for marking in either case.
        if (rejilla_->hayLinea(fila) &&
            BuscaLinea(tabla(ranuras::ConTrabajadorConceptos), clave(), rejilla_->numero(fila)))
            AsignaLinea();
        rejilla_->Pulsa(fila, conControl);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Ctrl pressed in the grid counts for one click. The reset stands after the catch, so a failed
    // click uses it up too.
    presion = true;
}

void MConTrabajador::teclaRejilla(forms::EventArgs& a) {
    if (a.keyCode == forms::vbKeyDelete) {
        // Rows fill from 1 on, so an empty first row means there is nothing to delete.
        if (rejilla_->hayLinea(1)) BorraLineasMarcadas();
    } else if (a.keyCode == forms::vbKeyControl && a.shift == forms::vbCtrlMask) {
        // On the heading row Ctrl leaves presion true and the next click marks alone; on any other
        // row it becomes false and the next click adds to the marks or takes one off.
        presion = get<forms::FlexGrid>(QStringLiteral("Grid1")).Row() == 0;
    }
}

// Every marked line goes, all of them or, when one cannot, none.
void MConTrabajador::BorraLineasMarcadas() {
    try {
        SetMousePointer(11);
        // The numbers returned are those deleted. A line that cannot be deleted raises an error,
        // which skips the refill and leads to the notice below.
        const QStringList borradas =
            BorraLineasMes(tabla(ranuras::ConTrabajadorConceptos), clave(), rejilla_->marcadas());
        // The marks come off while the rows still carry the old numbers; after LlenaRejilla a row
        // can hold another line and could not be matched. The loop starts at 1 to pass over the
        // heading.
        for (int fila = 1; fila < rejilla_->filas(); ++fila)
            if (borradas.contains(rejilla_->numero(fila))) rejilla_->DesmarcaLinea(fila);
        LlenaRejilla();
        enfoca(QStringLiteral("Text2"), 2);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        forms::MsgBox(QStringLiteral("No se ha borrado nada: las líneas siguen como estaban."));
    }
    // Stands outside the try so that the hourglass goes away after an error as well.
    SetMousePointer(0);
}

// --- The line buttons
// ----------------------------------------------------------------------------------------

// The line is stored at once, with the month's extras record when it has none, and merged into the grid.
void MConTrabajador::GuardarLinea() {
    // ValidaLinea has already told the user and placed the focus, so the entry is left as typed
    // for him to complete.
    if (!ValidaLinea(1)) {
        SetMousePointer(0);
        return;
    }
    bool grabada = false;
    try {
        // The tables are reopened before the write, within the try, so a failure to open them is
        // shown and nothing is written.
        reabreTablas();
        grabada = escribeCon(Escritura::Linea);
        if (grabada) {
            SetMousePointer(11);
            // Only the line just stored is read back and merged, not the whole month. The number
            // is still needed in Text2(1) for this, which is why the box is emptied only further
            // down.
            rejilla_->InsertaLineasRejilla(
                LineasMes(*baseAnio(), clave(), control(QStringLiteral("Text2"), 1).prop("Text").toString()));
            rejilla_->DesmarcaLineas();
            LimpiaLinea(99);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Runs after a failed save too: the number is emptied, while the rest of the entry is kept,
    // since LimpiaLinea is only reached when the line was stored.
    control(QStringLiteral("Text2"), 1).setProp("Text", QString());
    enfoca(QStringLiteral("Text2"), 1);
    // The count includes the heading, so it takes 15 lines (16 rows) for the last row, 15, to be
    // marked; with 14 lines no row is marked here.
    if (rejilla_->filas() > FilasSinMarcarUltima) rejilla_->MarcaLinea(rejilla_->filas() - 1);
    SetMousePointer(0);
}

void MConTrabajador::BorrarLinea() {
    // Taken before anything else, because LimpiaLinea empties the box and the number is used until
    // the grid has been unmarked.
    const QString numero = control(QStringLiteral("Text2"), 1).prop("Text").toString();
    try {
        // A number without a stored line in this month ends here, with the entry and the grid as
        // they were.
        if (!BuscaLinea(tabla(ranuras::ConTrabajadorConceptos), clave(), numero)) return;
        SetMousePointer(11);
        BorraLineasMes(tabla(ranuras::ConTrabajadorConceptos), clave(), {numero});
        for (int fila = 1; fila < rejilla_->filas(); ++fila)
            if (rejilla_->numero(fila) == numero) rejilla_->DesmarcaLinea(fila);
        LlenaRejilla();
        // While lines remain, only the entry is emptied and the user can go on with the same
        // month. When the last one has gone, code 3 empties the situation box too.
        LimpiaLinea(rejilla_->hayLinea(1) ? 0 : 3);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The concepts window works on this window's session and exists only while it is shown. dejaNumero
// goes on after this call by emptying the number for it to be typed again.
void MConTrabajador::ConsultaNomina_Click() {
    ConAvisoDeError([this] {
        MConceptosNom ventana(sesion_);
        forms::showModal(ventana);
    });
}

// Opened from SeleccionaFormula when no formula is stored; it hands no choice back, so the kind
// box is not changed by it.
void MConTrabajador::ConsultaFormula_Click() {
    ConAvisoDeError([this] {
        MFormulasEmp ventana(sesion_);
        forms::showModal(ventana);
    });
}

} // namespace pactor
