#include "agreements/m_conceptos_nom.h"

#include "agreements/listado_tabla.h"
#include "store/schema/campos.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace pactor {
namespace {

namespace C = campos::ConceptosNOM;

// The highest number a concept may have, and the first of those reserved for the program's own concepts.
constexpr int UltimoConcepto = 250;
constexpr int PrimerReservado = 150;

FormaClave forma() {
    return {.nombre = "MConceptosNom",
            .marco = general::MarcoRegistros("Conceptos de Nómina", " Graba los datos del Concepto ",
                                             " Borra los datos del Concepto ", " Relación de Conceptos "),
            .contextoAyuda = 70001,
            .tabla = ranuras::ConceptosNOM,
            .indice = "Icampo0",
            .campos = {C::campo0, C::campo1, C::campo2},
            .claves = 1,
            .recorta = false,
            .avisaBorrarInexistente = true,
            .cierraTrasEscape = false};
}

} // namespace

MConceptosNom::MConceptosNom(SesionPactor& sesion) : VentanaClave(forma(), sesion, "m_conceptos_nom") {
    std::vector<forms::FieldRow> filas = filasCampos();
    filas[0].leave = [this](forms::Control&) { dejaNumero(); };
    filas[0].lookup = [this] { consultaConceptos(); };
    filas[0].picture = QStringLiteral("Image1");
    // Room for the sign of a negative number, which is shown with its three digits and refused at saving.
    filas[0].width = C::campo0.ancho + 1;
    filas[0].figure = general::FormaCifra{0, true};
    defineCampos(std::move(filas));
}

// The number with three digits (a negative one keeps its sign in front); another number than the one shown
// is sought: found, its concept shows; not, the texts are emptied for a new concept, and a number of value
// zero with them.
void MConceptosNom::dejaNumero() {
    ponTexto(1, rt::Format(cifra(1), QStringLiteral("000;; ")));
    if (texto(1) == ClaveAnterior) return;
    ClaveAnterior = texto(1);
    muestraClave(clave(), 2);
}

bool MConceptosNom::compruebaAntesDeGrabar() {
    if (cifra(1) == 0 || texto(1).size() != 3) {
        forms::MsgBox(QStringLiteral("Es preciso introducir el Número del Concepto"));
        campo(1).SetFocus();
        return false;
    }
    if (cifra(1) > UltimoConcepto) {
        forms::MsgBox(QStringLiteral("No se puede dar de alta un concepto con codigo mayor a 250"));
        ponTexto(1, QString());
        campo(1).SetFocus();
        return false;
    }
    return true;
}

bool MConceptosNom::puedeBorrar() {
    if (cifra(1) < PrimerReservado) return true;
    forms::MsgBox(QStringLiteral("Los conceptos a partir de 150 estan reservados no pueden ser borrados"));
    return false;
}

bool MConceptosNom::hayClave() const {
    return cifra(1) != 0 && !texto(2).trimmed().isEmpty();
}

void MConceptosNom::consultaConceptos() {
    general::ConReloj(*this, [this] {
        if (tabla().RecordCount() == 0) return;
        AsignaConceptosNom(general::ConsultaTabla(
            estado(), estado().OrdenLista,
            {general::ColumnaConsulta(C::campo1, '0'), general::ColumnaConsulta(C::campo0, '1')},
            QStringLiteral("select * from ConceptosNOM "),
            schema::databasePath(estado(), schema::DatabaseKind::General), QStringLiteral("ConceptosNOM")));
    });
}

void MConceptosNom::AsignaConceptosNom(const QString& devuelto) {
    if (devuelto.isEmpty()) return;
    try {
        if (buscaClave({devuelto.mid(C::campo1.ancho + 2, C::campo0.ancho)})) CargaCampos();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void MConceptosNom::GeneraPendientes() {
    const ListadoTabla listado{
        .base = schema::DatabaseKind::General,
        .origen = ranuras::ConceptosNOM,
        .campos = {C::campo0, C::campo1, C::campo2},
        .columnas = lookup::gridDescription(
            {{"Número de Concepto", 1, 500}, {"Texto Normal", 0, 5000}, {"Texto Reducido", 0, 3000}},
            "Listados de Conceptos", false),
    };
    if (LlenaListado(estado(), listado) > 0) MuestraListado(estado(), listado, *this);
}

} // namespace pactor
