// The line editor of the agreement windows: the concept number, checked against the catalogue and loading
// the line on file; the type, typed through its filter or chosen from its list, a formula chosen for type F;
// credit or deduction; the flags and the amount.
#include "agreements/entrada_linea.h"
#include "agreements/m_conceptos_nom.h"
#include "agreements/m_formulas_emp.h"
#include "agreements/m_formulas_gen.h"
#include "agreements/ventana_convenio.h"

#include "store/schema/campos.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/engine.h"
#include "platform/forms/buttons.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace pactor {
namespace {

namespace C = campos::ConGeneralConceptos;
namespace N = campos::ConceptosNOM;

const QString DarDeAlta = QStringLiteral(" ¿ Quiere darlo de alta en el menu Conceptos Nómina ?");

QString pregunta(const QString& primera, const QString& segunda) {
    return primera + QStringLiteral("\r\r") + segunda;
}

} // namespace

// The rows come out in a fixed order, the three Text2 boxes first and then the two Combo1 boxes,
// so filas[0] is Text2(1), the number, and filas[2] is Text2(3), the amount. The later assignments
// rely on that order; a row inserted in front would give the figure and the lookup to the wrong
// box.
std::vector<forms::FieldRow> VentanaConvenio::filasLinea() {
    std::vector<forms::FieldRow> filas;
    const int anchos[] = {C::campo4.ancho, C::campo5.ancho, C::campo20.ancho};
    for (int i = 1; i <= 3; ++i)
        filas.push_back({.control = "Text2",
                         .index = i,
                         .width = anchos[i - 1],
                         .leave =
                             [this](forms::Control& caja) {
                                 // Of the three text boxes, only the number loads anything when it
                                 // is left.
                                 if (caja.Index() == 1) dejaNumero();
                             },
                         .enter =
                             [this](forms::Control& caja) {
                                 IndiceActivo = caja.Index();
                                 // Places the caret after the last character, so typing adds to
                                 // what the box holds.
                                 caja.setProp("SelStart", caja.prop("Text").toString().size());
                             }});
    filas[0].figure = general::Entero;
    filas[0].lookup = [this] { consultaConcepto(); };
    filas[0].picture = QStringLiteral("Image2");
    // Whether a line adds or takes off is its kind's to say: the amount itself is never negative.
    filas[2].figure = general::Importe;
    if (nivel_.empresa) filas[2].lookup = [this] { listaTipos(); };
    // Only a bare F asks for a formula. A type that already carries its number, such as F07, is
    // not equal to F after trimming, so passing through the box again leaves it alone.
    filas.push_back({.control = "Combo1", .index = 1, .leave = [this](forms::Control&) {
                         if (tipo().trimmed() == QLatin1String("F")) EligeFormula();
                     }});
    filas.push_back({.control = "Combo1", .index = 2});

    on("Combo1", forms::Evento::KeyPress, [this](forms::EventArgs& a) {
        if (a.index == 1)
            teclaTipo(a);
        else
            teclaAbonoDescuento(a);
    });
    on("Combo1", forms::Evento::KeyDown, [this](forms::EventArgs& a) { bajaTeclaCombo(a); });
    on("Combo1", forms::Evento::Click, [this](forms::EventArgs& a) { clickCombo(a); });
    on("Image3", forms::Evento::Click, [this](forms::EventArgs&) { listaTipos(); });
    return filas;
}

// A number of the catalogue shows its reduced text, and the line on file of the agreement and category when
// there is one; any other number is emptied after offering the catalogue.
void VentanaConvenio::dejaNumero() {
    forms::FlexGrid& g = rejilla();
    // The row is remembered because highlighting the line on file can move it; it is put back at
    // the end, after an error too.
    const int filaRejilla = g.Row();
    try {
        // The number must have the three digits used as the key in the searches below: 7 becomes
        // 007. An empty box counts as zero and becomes a blank, which is cleared further down
        // without a question.
        ponTexto2(1, rt::Format(rt::Val(texto2(1)), QStringLiteral("000;; ")));
        // At the company level a number equal to ClaveTipo is not searched again, so what has been
        // typed in the line stays. At the other level each leaving searches and shows the line on
        // file anew.
        const bool buscar = !nivel_.empresa || texto2(1) != ClaveTipo;
        if (buscar) {
            if (nivel_.empresa) ClaveTipo = texto2(1);
            dao::Recordset& catalogo = TablaPactor(estado(), ranuras::ConceptosNOM);
            bool enCatalogo = false;
            if (catalogo.RecordCount() > 0) {
                catalogo.setIndex(QStringLiteral("ICampo0"));
                catalogo.Seek(QStringLiteral("="), texto2(1));
                dao::DBEngine::Idle();
                enCatalogo = !catalogo.NoMatch();
            }
            if (!enCatalogo) {
                LimpiaLinea(99);
                if (!texto2(1).trimmed().isEmpty()) {
                    preguntaConcepto(catalogo.RecordCount() == 0
                                         ? QString(32, u' ') + QStringLiteral("No exite ningún cocepto ")
                                         : QString(32, u' ') +
                                               QStringLiteral("¡¡¡ Concepto inexistente !!! "));
                    // The number is emptied whatever the answer was: a concept just added to the
                    // catalogue has to be typed again to be found.
                    ponTexto2(1, QString());
                    caja2(1).SetFocus();
                }
            } else {
                ponTexto2(2, general::QuitaNulo(catalogo.value(N::campo2)));
                dao::Recordset& t = lineas();
                if (t.RecordCount() > 0) {
                    t.setIndex(QStringLiteral("ICampo0_2_4"));
                    t.Seek(QStringLiteral("="), texto(1), texto(3), texto2(1));
                    dao::DBEngine::Idle();
                    // In the catalogue but not yet in this agreement and category: it is a new
                    // line, and entry goes on at the type.
                    if (t.NoMatch()) {
                        LimpiaLinea(98);
                        control(QStringLiteral("Combo1"), 1).SetFocus();
                    } else {
                        rejilla_->pp = 0;
                        rejilla_->DesmarcaLineas();
                        ResaltaLineaActual();
                        // The line as on file, but for the catalogue's reduced text.
                        LineaConcepto linea = LineaDeFila(t, C::campo4);
                        // Only the copy to be shown gets the catalogue's text; the record on file
                        // keeps its own until the line is saved.
                        linea[LineaTexto] = texto2(2);
                        MuestraLinea(*this, linea);
                    }
                }
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // The saved row may no longer exist if the grid has become shorter meanwhile, hence the range
    // check.
    if (filaRejilla >= 0 && filaRejilla < g.Rows()) g.SetRow(filaRejilla);
}

// The catalogue window opens only on a yes. Nothing is returned, so the caller carries on the same
// way after either answer.
void VentanaConvenio::preguntaConcepto(const QString& primera) {
    if (forms::MsgBox(pregunta(primera, DarDeAlta), forms::vbYesNo) != forms::vbYes) return;
    MConceptosNom conceptos(sesion_);
    forms::showModal(conceptos);
}

// The type box builds its codes key by key; a digit after F chooses a formula: the box is left holding F,
// which chooses it, and the focus comes back to it.
int VentanaConvenio::ValidaTipos(int tecla) {
    if (TeclaEnTipo(*this, tecla)) {
        control(QStringLiteral("Combo1"), 2).SetFocus();
        control(QStringLiteral("Combo1"), 1).SetFocus();
    }
    return tecla;
}

void VentanaConvenio::teclaTipo(forms::EventArgs& a) {
    // The key that comes back from the filter replaces the one pressed.
    a.keyAscii = ValidaTipos(a.keyAscii);
}

void VentanaConvenio::teclaAbonoDescuento(forms::EventArgs& a) {
    TeclaEnAbono(*this, a.keyAscii);
}

void VentanaConvenio::bajaTeclaCombo(forms::EventArgs& a) {
    // F2 opens the list of types from either combo box, as the index is not looked at.
    if (a.keyCode == forms::vbKeyF2) listaTipos();
    // Holds the index of the box, 1 or 2, while Ctrl alone is down with the key. Any other key
    // press sets 3, which is neither box.
    Presion2 = a.shift == forms::vbCtrlMask ? a.index : 3;
}

void VentanaConvenio::clickCombo(forms::EventArgs& a) {
    // Picking F in the list moves the focus away, and leaving the box is what opens the choice of
    // formula. llenandoTipo_ keeps out the selection that EligeFormula makes itself.
    if (a.index != 1 || llenandoTipo_ || tipo().trimmed() != QLatin1String("F")) return;
    control(QStringLiteral("Combo1"), 2).SetFocus();
}

// The formulas of every agreement (or of the company) are offered; the one chosen makes the type F and its
// number. With none stored the type becomes TM and the formula editor is offered.
void VentanaConvenio::EligeFormula() {
    SetMousePointer(11);
    try {
        if (TablaPactor(estado(), nivel_.formulas).RecordCount() == 0) {
            forms::Control& tipos = control(QStringLiteral("Combo1"), 1);
            // The type is emptied before the focus moves: leaving the box while it still held F
            // would start this method again.
            ponTipo(QString());
            tipos.SetFocus();
            // Raised only around the selection made in code, so that clickCombo ignores a click
            // coming from it.
            llenandoTipo_ = true;
            get<forms::ComboBox>(QStringLiteral("Combo1"), 1).SetListIndex(0);
            llenandoTipo_ = false;
            if (nivel_.empresa) control(QStringLiteral("Combo1"), 2).SetFocus();
            // The normal pointer is put back before the question, which waits for the user.
            SetMousePointer(0);
            const QString aviso = QString(18, u' ') + QStringLiteral("No hay almacenada ninguna fórmula ");
            if (forms::MsgBox(pregunta(aviso, nivel_.preguntaFormulas), forms::vbYesNo) == forms::vbYes)
                consultaFormula();
            if (!nivel_.empresa) control(QStringLiteral("Combo1"), 2).SetFocus();
        } else {
            const ConsultaFormulas& c = nivel_.consultaFormulas;
            const QString linea =
                general::ConsultaTabla(estado(), estado().OrdenLista, c.columnas, c.sql, fichero(), c.titulo);
            // When nothing is chosen the type remains a bare F, so the next time the box is left
            // the formulas are offered again.
            if (!linea.isEmpty()) {
                // The two characters at posicionNumero, counted from zero, are the formula's
                // number: 07 there gives the type F07.
                ponTipo(QStringLiteral("F") + linea.mid(c.posicionNumero, 2));
                QApplication::processEvents();
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaConvenio::consultaConcepto() {
    SetMousePointer(11);
    try {
        caja2(1).SetFocus();
        dao::Recordset& catalogo = TablaPactor(estado(), ranuras::ConceptosNOM);
        if (catalogo.RecordCount() > 0) {
            const QString linea = general::ConsultaTabla(
                estado(), estado().OrdenLista,
                {general::ColumnaConsulta(N::campo2, '0'),
                 general::ColumnaConsulta(N::campo0, nivel_.columnaNumeroConcepto)},
                QStringLiteral("SELECT campo0, campo2 FROM ConceptosNOM ORDER BY campo0"),
                schema::activeDatabasePath(estado(), schema::DatabaseKind::General),
                QStringLiteral("ConceptosNOM"));
            if (!linea.trimmed().isEmpty()) {
                // The chosen line is cut by fixed positions: eight characters of text, two
                // skipped, then three of number. For example "ANTIGUED  012" gives ANTIGUED and
                // 012. A change in the columns' widths or order must be matched here and where the
                // text is taken.
                const QString numero = linea.mid(10, 3);
                dao::Recordset& t = lineas();
                t.setIndex(QStringLiteral("ICampo0_2_4"));
                t.Seek(QStringLiteral("="), texto(1), texto(3), numero);
                if (t.NoMatch()) {
                    ponTexto2(2, linea.left(8));
                    ponTexto2(1, numero);
                    LimpiaLinea(98);
                    control(QStringLiteral("Combo1"), 1).SetFocus();
                } else {
                    // Works on the record the Seek has just found, so nothing may move the table
                    // between the two.
                    AsignaLinea();
                    rejilla_->pp = 0;
                    rejilla_->DesmarcaLineas();
                    ResaltaLineaActual();
                }
                QApplication::processEvents();
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaConvenio::listaTipos() {
    SetMousePointer(11);
    try {
        // The focus has to be in the type box first: if F is chosen, moving on to the second combo
        // then counts as leaving it and offers the formulas.
        control(QStringLiteral("Combo1"), 1).SetFocus();
        std::vector<rt::Variant> lineasTipos;
        for (const QString& linea : TiposConcepto()) lineasTipos.emplace_back(linea);
        const QString linea =
            general::ConsultaLineas(estado().OrdenLista, lineasTipos, QStringLiteral("Tipo de Concepto"));
        // The first three characters of the list line are the type's code; the rest is not kept.
        ponTipo(linea.left(3));
        QApplication::processEvents();
        if (tipo().trimmed() == QLatin1String("F")) control(QStringLiteral("Combo1"), 2).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The agreement and category shown are taken as current, so that leaving their boxes unchanged loads
// nothing over what the line shows.
void VentanaConvenio::AsignaLinea() {
    // Needs the lines table placed on the record to show. Its fields 0 to 3 go to header boxes 1
    // to 4.
    dao::Recordset& t = lineas();
    for (int i = 1; i <= 4; ++i) ponTexto(i, general::QuitaNulo(t.value(i - 1)));
    CargaLinea();
    clavefich = texto(1);
    ClaveFich2 = texto(3);
}

// Returns true when something is missing, so a caller must stop on true. The first lack found is
// reported and the focus goes to its box. indice serves only for a missing agreement, choosing the
// header box to go to.
bool VentanaConvenio::ValidaLinea(int indice) {
    const FaltaLinea falta = CompruebaLinea(texto(1), texto(3), texto2(1), tipo());
    switch (falta) {
    case FaltaLinea::Nada:
        return false;
    case FaltaLinea::Convenio:
        forms::MsgBox(QStringLiteral("Es preciso introducir el Nº del Convenio"));
        if (campo(indice).canTakeFocus()) campo(indice).SetFocus();
        break;
    case FaltaLinea::Categoria:
        forms::MsgBox(QStringLiteral("Es preciso introducir la Categoría"));
        if (campo(3).canTakeFocus()) campo(3).SetFocus();
        break;
    case FaltaLinea::Numero:
        forms::MsgBox(QStringLiteral("Es preciso introducir el Número de Concepto"));
        if (caja2(1).canTakeFocus()) caja2(1).SetFocus();
        break;
    case FaltaLinea::Tipo:
        forms::MsgBox(nivel_.tipoIncorrecto);
        // The rejected type is cleared, so the box is entered empty and a bare F cannot open the
        // formulas when it is left.
        ponTipo(QString());
        control(QStringLiteral("Combo1"), 1).SetFocus();
        break;
    }
    return true;
}

// The line as the save routines receive it: header boxes 1 to 4 first, in the same order as
// AsignaLinea fills them, then the editor's values. The order is part of the contract, since the
// list carries no names.
QStringList VentanaConvenio::lineaMostrada() const {
    QStringList linea;
    for (int i = 1; i <= 4; ++i) linea << texto(i);
    return linea + LeeLinea(*this);
}

} // namespace pactor
