#pragma once

#include "platform/runtime/variant.h"

#include <QString>
#include <vector>

namespace rendak {

// A query and the values it compares, bound to its "?" marks in order: codes typed in a window never become
// part of the text.
struct ConsultaSql {
    QString sql;
    std::vector<rt::Variant> parametros;
};

// The worker queries of the payroll run dialog: one row per worker and situation, the worker's code and name
// parts (TrabajadoresFijo fields 0 to 3) with the situation's worker code, number, dates, centre (field 49),
// section (51) and section name (52) of TrabajadoresVar, ordered by centre, section, worker and situation
// start unless said otherwise. Codes compare as text; a range includes both ends and selects nothing when
// its last code is below its first.
namespace consulta_trabajadores {

// Every situation of every worker, with the situation's description (TrabajadoresVar field 2) too.
ConsultaSql Todos();
// The situations of one centre.
ConsultaSql Centro(const QString& centro);
// Every situation, in no given order.
ConsultaSql TodosLosCentros();
ConsultaSql Centros(const QString& desde, const QString& hasta);
// A range of sections of one centre.
ConsultaSql Secciones(const QString& centro, const QString& desde, const QString& hasta);
// One section of one centre, with the situation's description.
ConsultaSql Seccion(const QString& centro, const QString& seccion);
// A range of workers (TrabajadoresVar field 0) of one centre, of a range of centres, and of a range of
// sections of one centre; with the situation's description.
ConsultaSql TrabajadoresCentro(const QString& centro, const QString& desde, const QString& hasta);
ConsultaSql TrabajadoresCentros(const QString& centroDesde, const QString& centroHasta, const QString& desde,
                                const QString& hasta);
ConsultaSql TrabajadoresSecciones(const QString& centro, const QString& seccionDesde,
                                  const QString& seccionHasta, const QString& desde, const QString& hasta);

} // namespace consulta_trabajadores

} // namespace rendak
