// The lookups of the variable-concept window: the workers, the worker's situations and the concepts of the
// worker's agreement line. None of them moves the focus.
#include "employees/incidencias_ventanas/m_incidencias_var.h"

#include "store/schema/campos.h"

#include "general/ui/consulta_vistor.h"
#include "store/schema/database_files.h"

#include <QApplication>

namespace obrant {

void MIncidenciasVar::consultaTrabajadores() {
    general::ConReloj(*this, [this] {
        const std::optional<Trabajador> elegido = eligeTrabajador();
        if (!elegido) return;
        ponTexto(2, elegido->codigo);
        ponTexto(3, elegido->nombre);
        Poneregistro();
        QApplication::processEvents();
    });
}

// Description, then number (right-aligned).
void MIncidenciasVar::consultaSituaciones() {
    namespace sit = campos::TrabajadoresVar;
    general::ConReloj(*this, [this] {
        const QString titulo = QStringLiteral("Situación de Trabajadores");
        if (!hayParaConsulta(ranuras::TrabajadoresVar, titulo)) return;
        const QString linea = consulta(
            {"020", "011"}, QStringLiteral("SELECT Campo1, Campo2 FROM TrabajadoresVar WHERE Campo0 = ?"),
            schema::activeDatabasePath(estado(), schema::DatabaseKind::Company), titulo, {texto(2)});
        if (!linea.isEmpty()) ponTexto(4, linea.mid(sit::campo2.ancho + 2, sit::campo1.ancho));
    });
}

// Short name, then number (right-aligned).
void MIncidenciasVar::consultaConceptos() {
    namespace con = campos::ConTrabajadorConceptos;
    general::ConReloj(*this, [this] {
        const QString titulo = QStringLiteral("conceptos de Trabajador");
        if (!hayParaConsulta(ranuras::ConTrabajadorConceptos, titulo)) return;
        const QString linea = consulta(
            {"040", "031"},
            QStringLiteral(
                "SELECT Campo3, Campo4 FROM ConTrabajadorConceptos WHERE Campo0 = ? AND Campo1 = ? AND "
                "Campo2 = ?"),
            schema::activeDatabasePath(estado(), schema::DatabaseKind::CompanyYear), titulo,
            {texto(1), texto(2), texto(4)});
        if (linea.isEmpty()) return;
        ponTexto(5, linea.mid(con::campo4.ancho + 2, con::campo3.ancho));
        ponTexto(6, linea.left(con::campo4.ancho));
    });
}

} // namespace obrant
