/*
 * Builds the SELECT texts of the worker queries from shared pieces: a column list, the join,
 * conditions with "?" marks and the order. The public functions differ only in the pieces they
 * pick and the values they pass, and nothing is run here. The values must come in the order of the
 * marks, since nothing but position ties them together.
 */
#include "payroll/ventanas_calculo/consultas_trabajadores.h"

namespace rendak::consulta_trabajadores {
namespace {

// The column lists: the long one carries the situation's description, the short one leaves it out.
const QString Largas = QStringLiteral(
    "SELECT [TrabajadoresFijo].[campo0], [TrabajadoresFijo].[campo1], [TrabajadoresFijo].[campo2], "
    "[TrabajadoresFijo].[campo3], [TrabajadoresVar].[campo0], [TrabajadoresVar].[campo1], "
    "[TrabajadoresVar].[campo2], [TrabajadoresVar].[campo3], [TrabajadoresVar].[campo4], "
    "[TrabajadoresVar].[campo5], [TrabajadoresVar].[campo6], [TrabajadoresVar].[campo49], "
    "[TrabajadoresVar].[campo51], [TrabajadoresVar].[campo52]");
// Without campo2 the later columns move up one place: the situation's campo3 is the eighth column
// of the long list and the seventh here. Read columns by name, or know which list the query used.
const QString Cortas = QStringLiteral(
    "SELECT [TrabajadoresFijo].[campo0], [TrabajadoresFijo].[campo1], [TrabajadoresFijo].[campo2], "
    "[TrabajadoresFijo].[campo3], [TrabajadoresVar].[campo0], [TrabajadoresVar].[campo1], "
    "[TrabajadoresVar].[campo3], [TrabajadoresVar].[campo4], [TrabajadoresVar].[campo5], "
    "[TrabajadoresVar].[campo6], [TrabajadoresVar].[campo49], [TrabajadoresVar].[campo51], "
    "[TrabajadoresVar].[campo52]");
// An inner join: a worker with no situation gives no row, and one with two situations gives two.
const QString Union = QStringLiteral(" FROM TrabajadoresFijo INNER JOIN TrabajadoresVar ON "
                                     "[TrabajadoresFijo].[campo0] = [TrabajadoresVar].[campo0]");
const QString Orden = QStringLiteral(" ORDER BY [TrabajadoresVar].[campo49], [TrabajadoresVar].[campo51], "
                                     "[TrabajadoresFijo].[campo0], [TrabajadoresVar].[campo3]");

// Each condition brings its own marks, one for a single code and two for a range, first end first.
// A change here changes how many values the functions below must pass.
const QString UnCentro = QStringLiteral("[TrabajadoresVar].[campo49] = ?");
const QString RangoCentros = QStringLiteral("[TrabajadoresVar].[campo49] BETWEEN ? AND ?");
const QString UnaSeccion = QStringLiteral("[TrabajadoresVar].[campo51] = ?");
const QString RangoSecciones = QStringLiteral("[TrabajadoresVar].[campo51] BETWEEN ? AND ?");
const QString RangoTrabajadores = QStringLiteral("[TrabajadoresVar].[campo0] BETWEEN ? AND ?");

ConsultaSql consulta(const QString& columnas, const QStringList& condiciones,
                     std::vector<rt::Variant> parametros) {
    QString sql = columnas + Union;
    // With no conditions the WHERE is left out altogether, as an empty one would not be valid SQL.
    if (!condiciones.isEmpty()) sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    return {sql + Orden, std::move(parametros)};
}

} // namespace

ConsultaSql Todos() {
    return consulta(Largas, {}, {});
}

ConsultaSql Centro(const QString& centro) {
    return consulta(Cortas, {UnCentro}, {centro});
}

ConsultaSql TodosLosCentros() {
    // Put together by hand because consulta would add the order.
    return {Cortas + Union, {}};
}

ConsultaSql Centros(const QString& desde, const QString& hasta) {
    return consulta(Cortas, {RangoCentros}, {desde, hasta});
}

ConsultaSql Secciones(const QString& centro, const QString& desde, const QString& hasta) {
    return consulta(Cortas, {UnCentro, RangoSecciones}, {centro, desde, hasta});
}

ConsultaSql Seccion(const QString& centro, const QString& seccion) {
    return consulta(Largas, {UnCentro, UnaSeccion}, {centro, seccion});
}

ConsultaSql TrabajadoresCentro(const QString& centro, const QString& desde, const QString& hasta) {
    return consulta(Largas, {UnCentro, RangoTrabajadores}, {centro, desde, hasta});
}

ConsultaSql TrabajadoresCentros(const QString& centroDesde, const QString& centroHasta, const QString& desde,
                                const QString& hasta) {
    return consulta(Largas, {RangoCentros, RangoTrabajadores}, {centroDesde, centroHasta, desde, hasta});
}

ConsultaSql TrabajadoresSecciones(const QString& centro, const QString& seccionDesde,
                                  const QString& seccionHasta, const QString& desde, const QString& hasta) {
    // Three conditions with 1 + 2 + 2 marks take five values: the centre, both ends of the
    // sections, both ends of the workers.
    return consulta(Largas, {UnCentro, RangoSecciones, RangoTrabajadores},
                    {centro, seccionDesde, seccionHasta, desde, hasta});
}

} // namespace rendak::consulta_trabajadores
