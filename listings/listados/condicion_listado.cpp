/*
 * Builds the end of a listing's SQL, conditions and order, together with the values for its
 * question marks. The two history selections share seleccionHistorico and differ in the saved
 * query and payroll kind; the end-of-contract selection puts the same pieces together with a date
 * range. Text and values must grow in step, since each value is matched to its mark by position.
 * The grouping positions must name the same groups as the ORDER BY.
 */
#include "listings/listados/condicion_listado.h"

#include "general/core/fechas_nomina.h"

namespace relavo {
namespace {

const QString Centro = QStringLiteral("TrabajadoresVar.Campo49");
const QString Seccion = QStringLiteral("TrabajadoresVar.Campo51");

// Both ends are included. The field name is written into the SQL itself, so it must come from the
// code; the limits typed by the user are bound as values.
void entre(CondicionListado& c, const QString& campo, const QString& desde, const QString& hasta) {
    c.sql += QStringLiteral(" AND ") + campo + QStringLiteral(" >= ? AND ") + campo + QStringLiteral(" <= ?");
    c.parametros.push_back(desde.trimmed());
    c.parametros.push_back(hasta.trimmed());
}

// The company's database, the centres and the sections; a new condition.
void comienza(const SeleccionListado& s, EstadoListado& estado) {
    const QString empresa = s.empresa.trimmed();
    // Company "012" gives "Nom012.MDB". With no company the name already in the state stays.
    if (!empresa.isEmpty()) estado.BaseEmpresa = QStringLiteral("Nom") + empresa + QStringLiteral(".MDB");
    estado.condicion = {};
}

void centrosYSecciones(const SeleccionListado& s, CondicionListado& c) {
    entre(c, Centro, s.centroDesde, s.centroHasta);
    // In SQL a comparison with Null is not true, so even the widest range would leave out rows
    // whose section is Null.
    if (s.seccionDesde.trimmed() != QLatin1String("001") || s.seccionHasta.trimmed() != QLatin1String("999"))
        entre(c, Seccion, s.seccionDesde, s.seccionHasta);
}

QString ordenGrupos(const SeleccionListado& s) {
    const QString coma = QStringLiteral(", ");
    return QStringLiteral(" ORDER BY ") +
           (s.porSecciones ? Seccion + coma + Centro : Centro + coma + Seccion);
}

// The first and last day of the month "mm/yy"; a month and year that make no date raise 13.
void CalculaPeriodoMes(const QString& mesAnio, EstadoListado& estado) {
    const auto desde = rt::textToDate(QStringLiteral("01/") + mesAnio);
    // The month and year are cut by position, so the text must be trimmed and have two digits for
    // each: "02/24" gives "02" and "24".
    const auto hasta = rt::textToDate(general::DiasMes(mesAnio.left(2), mesAnio.right(2)) + u'/' + mesAnio);
    if (!desde || !hasta) rt::raise(13);
    estado.FechaDesde = *desde;
    estado.FechaHasta = *hasta;
}

void seleccionHistorico(const SeleccionListado& s, const QString& origen, bool paga, EstadoListado& estado) {
    comienza(s, estado);
    CondicionListado& c = estado.condicion;
    // Assigned, not appended, so it must stay ahead of the conditions added below.
    c.sql = CondicionTipoNomina(origen, paga, s.subtipo);
    centrosYSecciones(s, c);
    entre(c, origen + QStringLiteral(".Campo1"), s.mesDesde, s.mesHasta);
    entre(c, QStringLiteral("TrabajadoresVar.Campo0"), s.trabajadorDesde, s.trabajadorHasta);
    // By month over CHistorico this adds Campo1, Campo2, Campo0; by worker, Campo2, Campo1,
    // Campo0.
    const QString campo = QStringLiteral(", ") + origen + QStringLiteral(".Campo");
    c.sql += ordenGrupos(s) + (s.porMes ? campo + u'1' + campo + u'2' : campo + u'2' + campo + u'1') + campo +
             u'0';
    const int interior = s.porSecciones ? posicion::Centro : posicion::Seccion;
    const int exterior = s.porSecciones ? posicion::Seccion : posicion::Centro;
    // Listed from the innermost group to the outermost, the reverse of the ORDER BY.
    estado.OrdenListado = {s.porMes ? posicion::Mes : posicion::Trabajador, interior, exterior};
}

} // namespace

void SeleccionHistoricoTC(const SeleccionListado& seleccion, EstadoListado& estado) {
    seleccionHistorico(seleccion, QStringLiteral("CHistoricoTC"), false, estado);
}

void SeleccionHistorico(const SeleccionListado& seleccion, EstadoListado& estado) {
    seleccionHistorico(seleccion, QStringLiteral("CHistorico"), seleccion.paga, estado);
}

void SeleccionFinContrato(const SeleccionListado& seleccion, EstadoListado& estado) {
    comienza(seleccion, estado);
    // Comes before the conditions because the two dates it sets are bound below.
    CalculaPeriodoMes(seleccion.mesAnio.trimmed(), estado);
    CondicionListado& c = estado.condicion;
    centrosYSecciones(seleccion, c);
    c.sql += QStringLiteral(" AND TrabajadoresVar.Campo6 >= ? AND TrabajadoresVar.Campo6 <= ?");
    // Bound as dates, so the comparison does not depend on how a date is written as text.
    c.parametros.push_back(rt::Variant(estado.FechaDesde));
    c.parametros.push_back(rt::Variant(estado.FechaHasta));
    c.sql += ordenGrupos(seleccion) + QStringLiteral(", TrabajadoresVar.Campo0, TrabajadoresVar.Campo1");
}

} // namespace relavo
