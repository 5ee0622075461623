/*
 * Runs the window for the active company's formulas on top of the shared formula window: forma()
 * names the table, its index and the three fields, and the constructor hangs the number box's
 * handlers on the rows before handing them over. A number typed or picked from the lookup goes
 * through dejaNumero, which has the base show the record when it differs from ClaveAnterior.
 * Saving is barred by compruebaAntesDeGrabar until number and description are there.
 */
#include "agreements/m_formulas_emp.h"

#include "store/schema/campos.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace pactor {
namespace {

namespace F = campos::FormulasEmp;

FormaClave forma() {
    return {.nombre = "MFormulasEmp",
            .marco = general::MarcoRegistros("Formulas por Empresa", " Graba Fórmula ",
                                             " Borra los datos de la fórmula ",
                                             " Relación de Fórmulas de empresa "),
            .contextoAyuda = 20003,
            .tabla = ranuras::FormulasEmp,
            .indice = "Icampo0",
            .campos = {F::campo0, F::campo1, F::campo2},
            .claves = 1,
            .recorta = true,
            .avisaBorrarInexistente = true,
            .cierraTrasEscape = false};
}

} // namespace

MFormulasEmp::MFormulasEmp(SesionPactor& sesion)
    : VentanaFormulas(forma(), sesion, "m_formulas_emp",
                      {ranuras::ConEmpresaConceptos, schema::DatabaseKind::Company,
                       "SELECT campo4, campo5 FROM ConEmpresaConceptos ORDER BY campo4",
                       "Convenio Empresa Conceptos"}) {
    // Rows count from 0 and boxes from 1: filas[0] is the number in box 1, filas[2] the formula.
    std::vector<forms::FieldRow> filas = filasCampos();
    filas[0].figure = general::Entero;
    filas[0].leave = [this](forms::Control&) { dejaNumero(); };
    filas[0].lookup = [this] { consultaFormulas(); };
    filas[0].picture = QStringLiteral("Image1");
    filaFormula(filas[2]);
    defineCampos(std::move(filas));
}

// The base handles the key first, so palabra_ gets keyAscii as the base left it. Keys of other
// boxes never reach palabra_.
void MFormulasEmp::teclaEnCaja(forms::EventArgs& a) {
    VentanaFormulas::teclaEnCaja(a);
    if (a.index != cajaFormula()) return;
    const QString aviso = palabra_.tecla(a.keyAscii);
    if (!aviso.isEmpty()) forms::MsgBox(aviso, forms::vbExclamation);
}

// Another number shows its formula, or empties the formula for a new one under that number.
void MFormulasEmp::dejaNumero() {
    // 7 becomes "07" and zero a single blank, so 7 typed over a shown "07" counts as no change and
    // unsaved texts stay.
    ponTexto(1, rt::Format(cifra(1), QStringLiteral("00;; ")));
    if (texto(1).trimmed() == ClaveAnterior) return;
    ClaveAnterior = texto(1).trimmed();
    muestraClave(clave(), 2);
}

bool MFormulasEmp::compruebaAntesDeGrabar() {
    // "07" and "007" have the same value, but only a number exactly as wide as the key field
    // passes.
    if (cifra(1) == 0 || texto(1).size() != F::campo0.ancho) {
        forms::MsgBox(QStringLiteral("Es preciso introducir el Nº de Formula"));
        campo(1).SetFocus();
        return false;
    }
    if (texto(2).trimmed().isEmpty()) {
        forms::MsgBox(QStringLiteral("Es preciso introducir la descripción"));
        campo(2).SetFocus();
        return false;
    }
    return true;
}

// An empty formula passes both this test and the one before saving.
bool MFormulasEmp::hayClave() const {
    return !texto(1).trimmed().isEmpty() && !texto(2).trimmed().isEmpty();
}

void MFormulasEmp::consultaFormulas() {
    general::ConReloj(*this, [this] {
        if (tabla().RecordCount() == 0) return;
        campo(1).SetFocus();
        const QString linea = consulta(
            {general::ColumnaConsulta(F::campo1, '0'), general::ColumnaConsulta(F::campo0, '1')},
            QStringLiteral("SELECT campo1, campo0 FROM FormulasEmp GROUP BY campo1, campo0 ORDER BY campo0"),
            schema::DatabaseKind::Company, QStringLiteral("FormulasEmp"));
        // The line is the description at full width, two characters between, then the number; a
        // width of 30 would put the number at position 32.
        if (!linea.isEmpty()) ponTexto(1, linea.mid(F::campo1.ancho + 2, F::campo0.ancho));
        // With no line chosen the box keeps its number, and dejaNumero seeks it only if it differs
        // from the last one.
        dejaNumero();
    });
}

void MFormulasEmp::GeneraPendientes() {
    const ListadoTabla listado{
        .base = schema::DatabaseKind::Company,
        .origen = ranuras::FormulasEmp,
        .campos = {F::campo0, F::campo1, F::campo2},
        .columnas = lookup::gridDescription(
            {{"Nº de Formula", 1, 1500}, {"Descripción", 0, 3800}, {"Fórmula", 0, 4000}},
            "Listados de Fórmulas por Empresa", true),
    };
    if (LlenaListado(estado(), listado) > 0) MuestraListado(estado(), listado, *this);
}

} // namespace pactor
