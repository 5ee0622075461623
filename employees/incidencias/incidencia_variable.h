#pragma once

#include "platform/dao/dao.h"
#include "store/schema/campos.h"

#include <QString>
#include <QStringList>

// The variable concepts of a month, kept in the company-year database (TIncidenciasVar): for a month, a
// worker, one of the worker's situations and a pay concept, the amount and the units that the payroll
// calculation takes for that concept, with the worker's name and the concept's text as the window showed
// them. Eight text fields; month, worker, situation and concept are the key, one row per key.
namespace obrant {

namespace variable = campos::TIncidenciasVar;

// The index that orders the table by its key.
inline const QString kIndiceVariable = QStringLiteral("ICampo0_1_3_4");

struct ClaveVariable {
    QString mes;        // two digits
    QString trabajador; // five
    QString situacion;  // three
    QString concepto;   // three
};

// Puts the table on the incident of the key; false when there is none.
bool BuscaIncidenciaVariable(dao::Recordset& tabla, const ClaveVariable& clave);

// An incident as its window holds it: one text per field, by the generated field names; a Null as the
// empty text.
using FilaVariable = QStringList;
FilaVariable FilaVariableVacia();
ClaveVariable ClaveDe(const FilaVariable& fila);

// The incident on which the table stands.
FilaVariable LeeIncidenciaVariable(dao::Recordset& tabla);
// Writes the incident under its key: the row of the key is rewritten in place, or a new one added; an empty
// text leaves its field Null. One update, so the row is written whole or not at all.
void GrabaIncidenciaVariable(dao::Recordset& tabla, const FilaVariable& fila);
// Removes the incident of the key; false when there is none.
bool BorraIncidenciaVariable(dao::Recordset& tabla, const ClaveVariable& clave);

} // namespace obrant
