#pragma once

#include "taxforms/core/estado_fiscarn.h"
#include "taxforms/listados/listado_190.h"

#include <QString>
#include <QStringList>

namespace dao {
class Recordset;
}

// The on-screen listings of the further tax forms (349, 415, 347, 193, 194 and 180): the rows each writes
// into the work table `pendientes` from the record window's table `modelo`, on the index the window set.
// Each takes the records from the first whose key is at or after the company (and key or period) followed by
// empty texts, while their first fields (campo0, then campo1) equal the values given; a field without value
// reads as the empty text. Amounts read with ConvierteNumero; totals are whole units ("100 N" at width 12,
// empty for zero). Each answers whether it wrote any row.
namespace listados {

inline const QString EtiquetaTotalModelos = QStringLiteral("TOTAL:");

// Suma349, Suma415, Suma347MA01 and Suma347MA02: a row per record taken, with the record's fields as they
// stand, then (whenever the seek found a record, even of another company) the totals row: "TOTAL:" and the
// total of the amounts. Form 349 adds its base with the sign of campo8 put in front of campo7; 415 adds
// campo9, the 347 third parties campo10, the 347 properties campo4.
// The paper listing window's form 349 adds each base alone.
enum class Importe349 { SignoYBase, Base };
bool Suma349(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa,
             const QString& periodo, Importe349 importe = Importe349::SignoYBase);
bool Suma415(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa,
             const QString& clave);
bool Suma347MA01(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa,
                 const QString& clave);
bool Suma347MA02(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa);

// The payees of forms 193 (of the company and key) and 194 (of the company), copied without totals.
bool Copia193(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa,
              const QString& clave);
bool Copia194(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa);

// Suma180: a row per lessor of the company and key: NIF, year, name, then in columns 4 and 5 the bases and
// the withholdings of the months (month m in campo(2m + 9) and campo(2m + 10)); then the totals row, with
// "TOTAL:" in column 3. Each record's sums pass through `estado.TotalImportes` and `TotalRetenciones`, which
// are 0 afterwards.
bool Suma180(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa, const QString& clave,
             const Meses& meses, fiscarn::EstadoFiscarn& estado);

// Suma190para110: the same over records of three amounts a month (month m in campo(3m + 9) to
// campo(3m + 11)), the third summed in `estado.TotalValoracion` and written in column 6. Both listing
// windows carry it; no listing of the system calls it.
bool Suma190para110(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa,
                    const QString& clave, const Meses& meses, fiscarn::EstadoFiscarn& estado);

} // namespace listados
