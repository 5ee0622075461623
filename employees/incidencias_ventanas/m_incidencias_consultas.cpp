// The lookups of the sick-leave and special-situation windows: the incident types, the workers and the
// worker's incidents.
#include "employees/incidencias_ventanas/m_incidencias.h"

#include "general/core/bas_general.h"
#include "general/ui/consulta_vistor.h"
#include "store/schema/database_files.h"

namespace obrant {

void MIncidencias::consultaTipos() {
    general::ConReloj(*this, [this] {
        control(QStringLiteral("Combo1")).SetFocus();
        std::vector<rt::Variant> lineas;
        // The line is put together to be cut apart again below: with a one-digit code the name
        // begins at position 4. "4 - Recaída de Enfermedad" gives back "4" from left(1) and the
        // name from mid(4, 30), which keeps at most 30 characters.
        for (const TipoIncidencia& tipo : Tabla(clase_).tipos)
            lineas.emplace_back(tipo.codigo + QStringLiteral(" - ") + tipo.nombre);
        const QString linea = consultaLineas(lineas, QStringLiteral("tipo de Incidencias"));
        // An empty line means no type to take, and the boxes keep what they had.
        if (linea.isEmpty()) return;
        ponTipo(linea.left(1));
        control(QStringLiteral("Text2")).setProp("Text", linea.mid(4, 30));
    });
}

void MIncidencias::consultaTrabajadores() {
    general::ConReloj(*this, [this] {
        campo(1).SetFocus();
        const std::optional<Trabajador> elegido = eligeTrabajador();
        if (!elegido) return;
        // The number must be in box 1 before Poneregistro runs, because that looks for the open
        // incident by the text of this box.
        ponTexto(1, elegido->codigo);
        ponTexto(2, elegido->nombre);
        Poneregistro();
    });
}

// The first days of the worker's incidents; the one chosen comes up whole, its first day ready to edit.
void MIncidencias::consultaIncidencias() {
    general::ConReloj(*this, [this] {
        campo(4).SetFocus();
        const QString titulo = QStringLiteral("Incidencias del Trabajador");
        if (!hayParaConsulta(Tabla(clase_).ranura, titulo)) return;
        // Only the table name, taken from Tabla, goes into the SQL text; the worker is passed as a
        // parameter.
        const QString linea = consulta(
            {"032"}, QStringLiteral("SELECT Campo3 FROM %1 WHERE Campo0 = ?").arg(Tabla(clase_).nombre),
            schema::activeDatabasePath(estado(), schema::DatabaseKind::Company), titulo, {texto(1)});
        // A line that holds no date ends the lookup with the boxes unchanged.
        const std::optional<rt::Date> inicio = FechaCaja(linea);
        if (!inicio) return;
        // No type is given here, unlike in dejaInicio: the worker and the first day already single
        // out the row.
        const std::optional<FilaIncidencia> fila =
            IncidenciaDelDia(*baseEmpresa(), clase_, texto(1), *inicio);
        if (!fila) return;
        ponTipo((*fila)[incidencia::campo2]);
        NombreTipoIncidencia((*fila)[incidencia::campo2]);
        ponTexto(5, (*fila)[incidencia::campo4]);
        ponTexto(4, general::QuitaBarrasFecha((*fila)[incidencia::campo3]));
    });
}

} // namespace obrant
