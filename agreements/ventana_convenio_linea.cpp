// The line editor of the agreement windows: the concept number, checked against the catalogue and loading
// the line on file; the type, typed through its filter or chosen from its list, a formula chosen for type F;
// credit or deduction; the flags and the amount.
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
#include <QLineEdit>

namespace pactor {
namespace {

namespace C = campos::ConGeneralConceptos;
namespace N = campos::ConceptosNOM;

const QString DarDeAlta = QStringLiteral(" ¿ Quiere darlo de alta en el menu Conceptos Nómina ?");

const std::vector<rt::Variant>& lineasTipos() {
    static const std::vector<rt::Variant> lineas = {
        QStringLiteral("TM  - Total Mensual"),   QStringLiteral("N   - Días Naturales"),
        QStringLiteral("L   - Días Laborables"), QStringLiteral("LV  - Lunes a Viernes"),
        QStringLiteral("LS  - Lunes a Sábado"),  QStringLiteral("FIN - Sábados, Domingos y Festivos"),
        QStringLiteral("FI  - Valor Fijo"),      QStringLiteral("D   - Domingos y Festivos"),
        QStringLiteral("F   - Fórmula"),         QStringLiteral("VAR - Variable"),
    };
    return lineas;
}

QString pregunta(const QString& primera, const QString& segunda) {
    return primera + QStringLiteral("\r\r") + segunda;
}

} // namespace

std::vector<forms::FieldRow> VentanaConvenio::filasLinea() {
    std::vector<forms::FieldRow> filas;
    const int anchos[] = {C::campo4.ancho, C::campo5.ancho, C::campo20.ancho};
    for (int i = 1; i <= 3; ++i)
        filas.push_back({.control = "Text2",
                         .index = i,
                         .width = anchos[i - 1],
                         .leave =
                             [this](forms::Control& caja) {
                                 if (caja.Index() == 1) dejaNumero();
                             },
                         .enter =
                             [this](forms::Control& caja) {
                                 IndiceActivo = caja.Index();
                                 caja.setProp("SelStart", caja.prop("Text").toString().size());
                             }});
    filas[0].lookup = [this] { consultaConcepto(); };
    filas[0].picture = QStringLiteral("Image2");
    if (nivel_.empresa) filas[2].lookup = [this] { listaTipos(); };
    filas.push_back({.control = "Combo1", .index = 1, .leave = [this](forms::Control&) {
                         if (tipo().trimmed() == QLatin1String("F")) EligeFormula();
                     }});
    filas.push_back({.control = "Combo1", .index = 2});

    // The amount takes the keys of an amount, so that what the payroll reads of it is what was typed.
    on("Text2", forms::Evento::KeyPress, [this](forms::EventArgs& a) {
        if (a.index == 3) general::FiltraTeclaImporte(a.keyAscii, *a.control);
    });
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
    const int filaRejilla = g.Row();
    try {
        ponTexto2(1, rt::Format(rt::Val(texto2(1)), QStringLiteral("000;; ")));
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
                    if (t.NoMatch()) {
                        LimpiaLinea(98);
                        control(QStringLiteral("Combo1"), 1).SetFocus();
                    } else {
                        pp = 0;
                        QuitaResaltado();
                        ResaltaLineaActual();
                        ponTipo(general::QuitaNulo(t.value(C::campo6)));
                        ponAbonoDescuento(general::QuitaNulo(t.value(C::campo7)));
                        for (int flag = 1; flag <= 12; ++flag)
                            get<forms::CheckBox>(QStringLiteral("Check1"), flag)
                                .SetValue(general::QuitaNulo(t.value(7 + flag)) == QLatin1String("X"));
                        ponTexto2(3, general::QuitaNulo(t.value(C::campo20)));
                    }
                }
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    if (filaRejilla >= 0 && filaRejilla < g.Rows()) g.SetRow(filaRejilla);
}

void VentanaConvenio::preguntaConcepto(const QString& primera) {
    if (forms::MsgBox(pregunta(primera, DarDeAlta), forms::vbYesNo) != forms::vbYes) return;
    MConceptosNom conceptos(sesion_);
    forms::showModal(conceptos);
}

// The codes the type box takes as they are typed: F, FI, FIN, L, LS, LV, N, D, TM, VAR (and the unfinished
// T, V and VA, which the line check refuses), in capitals. A digit after F chooses a formula.
int VentanaConvenio::ValidaTipos(int tecla) {
    auto* editor = get<forms::ComboBox>(QStringLiteral("Combo1"), 1).lineEdit();
    if (editor->hasSelectedText()) editor->del();
    if (tecla == forms::vbKeyReturn || tecla == forms::vbKeyBack) return tecla;
    const QString texto = editor->text();
    const QChar letra = QChar(tecla).toUpper();
    const auto una = [&](const char* admitidas) { return QString::fromLatin1(admitidas).contains(letra); };
    int admitida = 0;
    if (texto.isEmpty()) {
        admitida = una("FLNTDV") ? tecla : 0;
    } else if (texto.size() == 1) {
        editor->end(false);
        const QChar primera = texto.at(0);
        if (primera == u'L')
            admitida = una("SV") ? tecla : 0;
        else if (primera == u'T')
            admitida = una("M") ? tecla : 0;
        else if (primera == u'V')
            admitida = una("A") ? tecla : 0;
        else if (primera == u'F' && una("I"))
            admitida = tecla;
        else if (primera == u'F' && tecla >= '0' && tecla <= '8') {
            // The box is left holding F, which chooses the formula, and the focus comes back to it.
            control(QStringLiteral("Combo1"), 2).SetFocus();
            control(QStringLiteral("Combo1"), 1).SetFocus();
        }
    } else if (texto.size() == 2) {
        editor->end(false);
        if (texto == QLatin1String("FI") && una("N")) admitida = tecla;
        if (texto == QLatin1String("VA") && una("R")) admitida = tecla;
    }
    return admitida > 'Z' ? admitida - 32 : admitida;
}

void VentanaConvenio::teclaTipo(forms::EventArgs& a) {
    a.keyAscii = ValidaTipos(a.keyAscii);
}

void VentanaConvenio::teclaAbonoDescuento(forms::EventArgs& a) {
    if (a.keyAscii == forms::vbKeyBack) return;
    const QChar letra = QChar(a.keyAscii).toUpper();
    if (letra == u'A' || letra == u'D') {
        a.keyAscii = letra.unicode();
        return;
    }
    PitaDiezVeces();
    const QString antes = abonoDescuento();
    ponAbonoDescuento(QString());
    a.keyAscii = antes.isEmpty() ? 0 : antes.at(0).unicode();
}

void VentanaConvenio::bajaTeclaCombo(forms::EventArgs& a) {
    if (a.keyCode == forms::vbKeyF2) listaTipos();
    Presion2 = a.shift == forms::vbCtrlMask ? a.index : 3;
}

void VentanaConvenio::clickCombo(forms::EventArgs& a) {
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
            ponTipo(QString());
            tipos.SetFocus();
            llenandoTipo_ = true;
            get<forms::ComboBox>(QStringLiteral("Combo1"), 1).SetListIndex(0);
            llenandoTipo_ = false;
            if (nivel_.empresa) control(QStringLiteral("Combo1"), 2).SetFocus();
            SetMousePointer(0);
            const QString aviso = QString(18, u' ') + QStringLiteral("No hay almacenada ninguna fórmula ");
            if (forms::MsgBox(pregunta(aviso, nivel_.preguntaFormulas), forms::vbYesNo) == forms::vbYes)
                consultaFormula();
            if (!nivel_.empresa) control(QStringLiteral("Combo1"), 2).SetFocus();
        } else {
            const ConsultaFormulas& c = nivel_.consultaFormulas;
            const QString linea =
                general::ConsultaTabla(estado(), estado().OrdenLista, c.columnas, c.sql, fichero(), c.titulo);
            if (!linea.isEmpty()) {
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
                    AsignaLinea();
                    pp = 0;
                    QuitaResaltado();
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
        control(QStringLiteral("Combo1"), 1).SetFocus();
        const QString linea =
            general::ConsultaLineas(estado().OrdenLista, lineasTipos(), QStringLiteral("Tipo de Concepto"));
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
    dao::Recordset& t = lineas();
    for (int i = 1; i <= 4; ++i) ponTexto(i, general::QuitaNulo(t.value(i - 1)));
    CargaLinea();
    ponTipo(tipo().trimmed());
    ponAbonoDescuento(abonoDescuento().trimmed());
    clavefich = texto(1);
    ClaveFich2 = texto(3);
}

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
        ponTipo(QString());
        control(QStringLiteral("Combo1"), 1).SetFocus();
        break;
    }
    return true;
}

QStringList VentanaConvenio::lineaMostrada() const {
    QStringList linea;
    for (int i = 1; i <= 4; ++i) linea << texto(i);
    linea << texto2(1) << texto2(2) << tipo().trimmed() << abonoDescuento().trimmed();
    for (int flag = 1; flag <= 12; ++flag)
        linea << (get<forms::CheckBox>(QStringLiteral("Check1"), flag).Value() == 1 ? QStringLiteral("X")
                                                                                    : QString());
    linea << texto2(3);
    return linea;
}

} // namespace pactor
