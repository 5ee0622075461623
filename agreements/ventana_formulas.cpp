/*
 * Edits the formula kept in the window's last box. Leaving the box upper-cases and checks the
 * text, and the lookup appends a value picked from a fixed list, with a "C" leading on to a second
 * lookup over the query given at construction. Both handlers are attached by filaFormula, so they
 * act on the row passed through it. No copy of the formula is kept: each step reads the box afresh
 * and writes back to it.
 */
#include "agreements/ventana_formulas.h"

#include "agreements/formulas/valida_formula.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/text.h"

#include <QApplication>

namespace pactor {
namespace {

// The digits of a concept line's number that follow the "C".
constexpr int CifrasConcepto = 3;

} // namespace

// consultaValores takes the code back from the first four characters of the chosen line and trims
// it, so "HTP  - Horas..." gives "HTP". A code longer than four characters would be cut. The list
// is built at the first call and shared from then on.
const std::vector<rt::Variant>& VentanaFormulas::valoresPermitidos() {
    static const std::vector<rt::Variant> valores = {
        QStringLiteral("ANT  - Antiguedad"),
        QStringLiteral("BON  - % bonificación del contrato del trabajador"),
        QStringLiteral("HC   - Horas complementarias de la ficha del trabajador"),
        QStringLiteral("HTP  - Horas a tiempo parcial de la ficha del trabajador"),
        QStringLiteral("IRP  - Porcentaje del I.R.P.F. de la ficha del trabajador"),
        QStringLiteral("PS   - Porcentaje de salario de la ficha del trabajador"),
        QStringLiteral("SC   - Salario concertado de la ficha del trabajador"),
        QStringLiteral("N    - Días naturales"),
        QStringLiteral("LV   - Días de lunes a viernes"),
        QStringLiteral("LS   - Días de lunes a sábado"),
        QStringLiteral("D    - Domingos"),
        QStringLiteral("FIN  - Sábados, domingos y festivos"),
        QStringLiteral("DVA  - Días de Vacaciones"),
        QStringLiteral("DIT  - Días de I.T."),
        QStringLiteral("C    - Convenio"),
    };
    return valores;
}

VentanaFormulas::VentanaFormulas(FormaClave forma, SesionPactor& sesion, const QString& disposicion,
                                 ConceptosFormula conceptos)
    : VentanaClave(std::move(forma), sesion, disposicion), conceptos_(std::move(conceptos)) {}

// The handlers capture the window itself, so the row must not be used after the window is gone.
// They look up the formula's box when they run, not here.
void VentanaFormulas::filaFormula(forms::FieldRow& fila) {
    fila.leave = [this](forms::Control&) { dejaFormula(); };
    fila.lookup = [this] { consultaValores(); };
    fila.picture = QStringLiteral("Image1");
}

QString VentanaFormulas::consulta(const std::vector<rt::Variant>& columnas, const QString& sql,
                                  schema::DatabaseKind base, const QString& titulo,
                                  const std::vector<rt::Variant>& parametros) {
    const QString linea =
        general::ConsultaTabla(estado(), estado().OrdenLista, columnas, sql,
                               schema::activeDatabasePath(estado(), base), titulo, parametros);
    // Events still waiting from the closed dialog are handled before the caller goes on, so other
    // handlers may run at this point.
    QApplication::processEvents();
    return linea;
}

// The payroll calculation reads the names of a formula in upper case, so the formula is kept so.
void VentanaFormulas::dejaFormula() {
    const int f = cajaFormula();
    // A formula of nothing but spaces is neither rewritten nor checked.
    if (texto(f).trimmed().isEmpty()) return;
    try {
        // Written back before the check, which reads the box again and so judges the upper-cased
        // text.
        ponTexto(f, rt::UCase(texto(f)));
        const QString aviso = ValidaFormula(texto(f));
        if (!aviso.isEmpty()) forms::MsgBox(aviso, forms::vbExclamation);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The limit is the box's own MaxLength, and spaces in the formula count towards it. With a limit
// of 40, a formula of 36 characters takes 4 more, while one of 37 is refused.
bool VentanaFormulas::cabeEnFormula(qsizetype caracteres) {
    const int maximo = campo(cajaFormula()).prop("MaxLength").toInt();
    if (texto(cajaFormula()).size() + caracteres <= maximo) return true;
    forms::MsgBox(QStringLiteral("No cabe nada más en la fórmula: tiene como máximo ") +
                      QString::number(maximo) + QStringLiteral(" caracteres."),
                  forms::vbExclamation);
    return false;
}

// The value is appended at the end of the formula, wherever the caret stands; after a "C" comes the number
// of a concept line, when there are lines to choose from.
void VentanaFormulas::consultaValores() {
    const int f = cajaFormula();
    general::ConReloj(*this, [this, f] {
        const QString linea = general::ConsultaLineas(estado().OrdenLista, valoresPermitidos(),
                                                      QStringLiteral("Valores de fórmula Permitidos"));
        QApplication::processEvents();
        const QString valor = linea.left(4).trimmed();
        // Leaves the lambda alone: the focus and the caret are still set below.
        if (valor.isEmpty()) return;
        const bool conLineas =
            valor == QLatin1String("C") && TablaPactor(estado(), conceptos_.tabla).RecordCount() > 0;
        // Room for the "C" and its digits is asked for at once, before either is written, so lack
        // of space cannot stop the work between the two. "PS" asks for 2 characters, a "C" with
        // lines to choose from for 4.
        if (!cabeEnFormula(valor.size() + (conLineas ? CifrasConcepto : 0))) return;
        ponTexto(f, texto(f) + valor);
        if (!conLineas) return;
        const QString numero =
            consulta({"041", "050"}, conceptos_.sql, conceptos_.base, conceptos_.titulo).left(5).trimmed();
        // When no line is chosen the "C" already appended stays without a number.
        if (!numero.isEmpty()) ponTexto(f, texto(f).trimmed() + numero);
    });
    campo(f).SetFocus();
    campo(f).setProp("SelStart", texto(f).size());
}

} // namespace pactor
