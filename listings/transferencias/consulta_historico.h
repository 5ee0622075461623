#pragma once

#include "platform/dao/dao.h"

#include <QString>

namespace relavo {

// The saved query CHistorico of a company database over the payroll history (Historico) of a company-year
// database, by its path, so that one query joins the history with the company's workers. It stands while
// the object lives: one left behind by an interrupted extraction is replaced, and it is dropped
// ("DROP TABLE CHistorico") when the object goes, however the extraction ended.
class ConsultaHistorico {
public:
    ConsultaHistorico(dao::Database& base, const QString& ficheroAnio);
    ~ConsultaHistorico();
    ConsultaHistorico(const ConsultaHistorico&) = delete;
    ConsultaHistorico& operator=(const ConsultaHistorico&) = delete;

private:
    dao::Database& base_;
};

} // namespace relavo
