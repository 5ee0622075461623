/*
 * Runs the window for general formulas, whose key has two parts: the agreement in box 1 and the
 * formula number in box 2. Each part has its own memory, ClaveAnterior for the agreement and
 * NumeroDejado for the number, and leaving a box seeks a record only when its part has changed. A
 * new agreement forgets the number, while loading a record stores it, so both memories follow what
 * the boxes show.
 */
#include "agreements/m_formulas_gen.h"

#include "store/schema/campos.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace pactor {
namespace {

namespace G = campos::FormulasGen;
namespace CG = campos::ConGeneralConceptos;

// Two key fields: campo0 and campo1 together name a formula, though dejaConvenio seeks with the
// first alone.
FormaClave forma() {
    return {.nombre = "MFormulasGEN",
            .marco =
                general::MarcoRegistros("Formulas Generales", " Graba Fórmula ", " Borra Fórmulas generales ",
                                        " Relación de Fórmulas generales "),
            .contextoAyuda = 70003,
            .tabla = ranuras::FormulasGen,
            .indice = "Icampo0_1",
            .campos = {G::campo0, G::campo1, G::campo2, G::campo3},
            .claves = 2,
            .recorta = true,
            .avisaBorrarInexistente = false,
            .cierraTrasEscape = true};
}

} // namespace

MFormulasGEN::MFormulasGEN(SesionPactor& sesion)
    : VentanaFormulas(
          forma(), sesion, "m_formulas_gen",
          {ranuras::ConGeneralConceptos, schema::DatabaseKind::General,
           "SELECT campo4, campo5 FROM ConGeneralConceptos GROUP BY campo4, campo5 ORDER BY campo4",
           "ConGeneralConceptos"}) {
    std::vector<forms::FieldRow> filas = filasCampos();
    // The agreement's code, and the formula's number, whose sign a save refuses.
    filas[0].figure = general::Entero;
    filas[1].figure = general::FormaCifra{0, true};
    filas[0].leave = [this](forms::Control&) { dejaConvenio(); };
    filas[0].lookup = [this] { consultaConvenios(); };
    filas[0].picture = QStringLiteral("Image1");
    filas[1].leave = [this](forms::Control&) { dejaNumero(); };
    filas[1].lookup = [this] { consultaFormulas(); };
    filas[1].picture = QStringLiteral("Image1");
    filaFormula(filas[3]);
    defineCampos(std::move(filas));
}

// The number is remembered once the base has filled the boxes. If an agreement brings up formula
// "03", leaving box 2 untouched then finds no change; without this it would be sought again and
// unsaved edits overwritten.
void MFormulasGEN::CargaCampos() {
    VentanaFormulas::CargaCampos();
    NumeroDejado = texto(2);
}

// Only a range that takes in box 2 forgets the number: 2 to 4 does, 3 to 4 does not, so emptying
// the texts for a new formula keeps the number just left.
void MFormulasGEN::LimpiaCampos(int primero, int ultimo) {
    VentanaFormulas::LimpiaCampos(primero, ultimo);
    if (primero <= 2 && ultimo >= 2) NumeroDejado.clear();
}

// Another agreement shows its first formula, or empties the formula for a new one of that agreement.
void MFormulasGEN::dejaConvenio() {
    // 12 becomes "0000012", and zero a single blank.
    ponTexto(1, rt::Format(cifra(1), QStringLiteral("0000000;; ")));
    if (texto(1).trimmed() == ClaveAnterior) return;
    ClaveAnterior = texto(1).trimmed();
    NumeroDejado.clear();
    // The agreement goes alone because box 2 still holds the number shown under the agreement
    // before, which clave() would add to the search.
    muestraClave({texto(1)}, 2);
}

void MFormulasGEN::dejaNumero() {
    // Zero becomes one blank and is compared untrimmed, so it differs from a NumeroDejado that has
    // been emptied.
    ponTexto(2, rt::Format(cifra(2), QStringLiteral("00;; ")));
    if (texto(2) == NumeroDejado) return;
    NumeroDejado = texto(2);
    muestraClave(clave(), 3);
}

bool MFormulasGEN::compruebaAntesDeGrabar() {
    if (cifra(1) == 0 || texto(1).size() != G::campo0.ancho) {
        forms::MsgBox(QStringLiteral("Es preciso introducir el Nº de Convenio"));
        campo(1).SetFocus();
        return false;
    }
    // The width test is what refuses a sign: -7 is shown as "-07", one character longer than "07".
    if (cifra(2) == 0 || texto(2).size() != G::campo1.ancho) {
        forms::MsgBox(QStringLiteral("Es preciso introducir el Nº de Fórmula"));
        campo(2).SetFocus();
        return false;
    }
    return true;
}

// The description is not asked for here, unlike in the company's formula window.
bool MFormulasGEN::hayClave() const {
    return cifra(1) != 0 && !texto(2).trimmed().isEmpty();
}

// The agreements are those of the general agreement lines, whether or not they have formulas yet.
void MFormulasGEN::consultaConvenios() {
    general::ConReloj(*this, [this] {
        if (TablaPactor(estado(), ranuras::ConGeneralConceptos).RecordCount() == 0) return;
        const QString linea = consulta(
            {general::ColumnaConsulta(CG::campo0, '1'), general::ColumnaConsulta(CG::campo1, '0')},
            QStringLiteral("SELECT campo0, campo1 FROM ConGeneralConceptos GROUP BY campo0, campo1 ORDER BY "
                           "campo1"),
            schema::DatabaseKind::General, QStringLiteral("FormulasGen"));
        // The agreement's code is the first column of this lookup, so it is cut from the left of
        // the line.
        if (!linea.isEmpty()) ponTexto(1, linea.left(CG::campo0.ancho));
        // Emptying box 2 also clears NumeroDejado. No formula is sought here: dejaConvenio does
        // that when box 1 is left.
        LimpiaCampos(2, 4);
    });
    // An early return inside the lambda leaves only the lambda, so the focus comes back to box 1
    // even when the table is empty.
    campo(1).SetFocus();
}

void MFormulasGEN::consultaFormulas() {
    general::ConReloj(*this, [this] {
        if (tabla().RecordCount() == 0) return;
        // The lookup offers only the formulas of the agreement in box 1, whose trimmed text is
        // bound to the query's parameter.
        const QString linea = consulta(
            {general::ColumnaConsulta(G::campo1, '1'), general::ColumnaConsulta(G::campo2, '0')},
            QStringLiteral("SELECT campo1, campo2 FROM FormulasGen WHERE campo0 = ? ORDER BY campo2"),
            schema::DatabaseKind::General, QStringLiteral("FormulasGen"), {texto(1).trimmed()});
        if (linea.isEmpty()) return;
        ponTexto(2, linea.trimmed().left(G::campo1.ancho));
        // Setting the text alone would leave the old formula on show; dejaNumero seeks the chosen
        // number under the agreement.
        dejaNumero();
    });
    campo(2).SetFocus();
}

// The formulas of the agreement on show; an agreement without any is told, and no grid opens.
void MFormulasGEN::GeneraPendientes() {
    // The filter below keeps its own copy of this text and compares it exactly with the stored
    // code, so "12" would not match "0000012".
    const QString convenio = texto(1).trimmed();
    const ListadoTabla listado{
        .base = schema::DatabaseKind::Company,
        .origen = ranuras::FormulasGen,
        .campos = {G::campo1, G::campo2, G::campo3},
        .incluye =
            [convenio](dao::Recordset& t) { return general::QuitaNulo(t.value(G::campo0)) == convenio; },
        .columnas = lookup::gridDescription(
            {{"Nº de Fórmula", 1, 1400}, {"Descripción", 0, 2750}, {"Fórmula", 1, 3750}},
            "Relación de Fórmulas generales", true),
    };
    // The index goes on before the rows are gathered, since a DAO table is walked in the order of
    // its current index.
    ponIndice(tabla());
    if (LlenaListado(estado(), listado) > 0) {
        MuestraListado(estado(), listado, *this);
    } else if (tabla().RecordCount() > 0) {
        // A message comes only when the table has rows but none was listed; an empty table ends
        // without a word.
        forms::MsgBox(convenio.isEmpty()
                          ? QStringLiteral("Es preciso introducir el Nº de Convenio cuyas fórmulas se listan")
                          : QStringLiteral("El convenio ") + convenio + QStringLiteral(" no tiene fórmulas"));
    }
}

} // namespace pactor
