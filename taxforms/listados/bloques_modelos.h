#pragma once

#include "taxforms/core/estado_fiscarn.h"

#include <QString>

namespace dao {
class Recordset;
}

// The operations that fill the interior sheets' tables from the current record of a listing's table, for
// every format code but form 190's block (LlenaTabla190, whose sums the run computes). Every field is read
// as text, a field without value as the empty text; a code no branch names does nothing; a layout with
// fewer rows than a code writes raises 9.
namespace listados {

// LlenaTabla: the record's items into the block (`estado.TablaCuerpo`), column 3 and, for some codes,
// column 4 (the group key in row 1, the amounts the header takes). The codes of forms 193 and 194 first set
// `estado.TotalImportes` and `TotalRetenciones` to the record's sums; "180" shows them as the run left
// them, and shows the year of accrual only when it is not the working year (`estado.sesion.AnioTrabajo`).
// The grouped codes ("A1", "C1", "194A1") put a record into the block's second part when its first part
// already holds text.
void LlenaTabla(const QString& formato, dao::Recordset& registro, fiscarn::EstadoFiscarn& estado);

// LLenaCabecera: for the line codes "A2", "C2" and "194A2", the sheet's identification items from the
// record into the header, and its group key into column 4 of row 1; nothing for the others.
void LLenaCabecera(const QString& formato, dao::Recordset& registro, fiscarn::TablaHoja& cabecera);

// AcumulaEnCabecera: the amounts of the block held into the header's totals, as number texts ("1500,5"):
// added for "190", "180", "415", "347_1", "349_1" to "349_4", "A1", "C1" and "194A1" (of the block's first
// part), set to the last line's for "A2", "C2" and "194A2".
void AcumulaEnCabecera(const QString& formato, const fiscarn::TablaHoja& cuerpo, fiscarn::TablaHoja& cabecera);

} // namespace listados
