#pragma once

#include "store/schema/campo.h"

#include "platform/dao/dao.h"

#include <QStringList>
#include <initializer_list>

// How the fill-ins of the contract and document windows read the payroll records.
namespace mudral {

// A field of the table's current row as text: a field without a value reads as empty.
QString leido(dao::Recordset& tabla, const schema::Campo& campo);
// The fields one after another, a blank between each two (an empty one still leaves its blanks).
QString unidos(dao::Recordset& tabla, std::initializer_list<schema::Campo> campos);
// Seeks the key on the table's index; false for a table without rows, which is not sought.
bool busca(dao::Recordset& tabla, const QString& indice, std::initializer_list<rt::Variant> clave);
// The province, number and check digits of the work centre's contribution account that the situation takes
// by its contract (the centre and the situation each on its row).
QStringList cuentaDelCentro(dao::Recordset& centro, dao::Recordset& situacion);

} // namespace mudral
