#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "platform/dao/dao.h"

#include <QString>
#include <vector>

namespace rendak {

// The payslip kind key of the history tables: the run kind followed by a blank for normal and extra-pay
// payslips ("1 ", "2 "), by "0" for the arrears a run computes ("30", "50").
QString ClaveHistorico(const QString& tipoCalculo);

// The key of the payslip being calculated in the three history tables: kind key, month, worker, situation.
std::vector<rt::Variant> ClaveNomina(const EstadoCalculo& estado);

// One concept line of a payslip's history: the concept number and the three amounts of its row.
struct LineaConceptoHistorico {
    QString concepto;
    QString importe1;
    QString importe2;
    QString importe3;
};

// The concept lines of rows 1 to 200 of the payslip being calculated that hold an amount (column 19, 21 or
// 23), with the three amounts as the matrix holds them.
std::vector<LineaConceptoHistorico> LineasConceptos(const EstadoCalculo& estado);

// Deletes the concept history rows of a payslip key.
void BorraHistoricoConceptos(dao::Database& base, const std::vector<rt::Variant>& clave);
void BorraHistoricoConceptos(dao::Database& base, const EstadoCalculo& estado);

// Adds the concept history rows of a payslip key to `tabla`, the HistoricoCon table of its database: one row
// per line with the company's currency flag, after the key's old rows are gone.
void EscribeHistoricoConceptos(dao::Recordset& tabla, const std::vector<rt::Variant>& clave,
                               const std::vector<LineaConceptoHistorico>& lineas, const QString& moneda);

// GuardaHistoricoConceptos, the first step of a payslip's history: replaces the concept history of a payslip
// key in `tabla`, the HistoricoCon table of `base`, with its lines, one row each with the company's currency
// flag. One transaction: the old rows go and the new land together, inside the caller's transaction when it
// has one, so the payslip's other history rows can be written with them.
void GuardaHistoricoConceptos(dao::Database& base, dao::Recordset& tabla,
                              const std::vector<rt::Variant>& clave,
                              const std::vector<LineaConceptoHistorico>& lineas, const QString& moneda);
// The same for the payslip being calculated, from its concept matrix.
void GuardaHistoricoConceptos(dao::Database& base, const EstadoCalculo& estado);

} // namespace rendak
