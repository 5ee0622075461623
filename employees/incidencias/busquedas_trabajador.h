#pragma once

#include "employees/incidencias/incidencia_variable.h"

#include "platform/dao/dao.h"

#include <QString>
#include <optional>

// What the incident windows look up of a worker: the name, the situations and the concept lines of the
// worker's agreement.
namespace obrant {

// The name of the worker of the code in TrabajadoresFijo, composed as the payslips write it; nothing when no
// worker has the code.
std::optional<QString> NombreTrabajador(dao::Recordset& trabajadores, const QString& codigo);

// Whether the worker has the situation in TrabajadoresVar.
bool TieneSituacion(dao::Recordset& situaciones, const QString& trabajador, const QString& situacion);

// The worker's situation with the highest number; empty when the worker has none.
QString SituacionMayor(dao::Database& empresa, const QString& trabajador);
// The worker's situation that began last; empty when the worker has none.
QString SituacionUltima(dao::Database& empresa, const QString& trabajador);

// What a concept line of the worker's agreement for a month and situation (ConTrabajadorConceptos) proposes
// for a variable concept: its short text and its amount, trimmed.
struct LineaConcepto {
    QString texto;
    QString importe;
};
std::optional<LineaConcepto> LineaDeConcepto(dao::Recordset& conceptos, const ClaveVariable& clave);

} // namespace obrant
