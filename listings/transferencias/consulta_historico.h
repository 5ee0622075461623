#pragma once

#include "platform/dao/dao.h"

#include <QString>

namespace relavo {

// The saved query "C" + table of a company database (CHistorico, CHistoricoTC) over a payroll-history table
// (Historico, HistoricoTc) of a company-year database, by its path, so that one query joins the history
// with the company's workers. It stands while the object lives: one left behind by an interrupted listing
// is replaced, and it is dropped ("DROP TABLE CHistorico") when the object goes, however the listing ended.
class ConsultaHistorico {
public:
    ConsultaHistorico(dao::Database& base, const QString& tabla, const QString& ficheroAnio);
    ~ConsultaHistorico();
    ConsultaHistorico(const ConsultaHistorico&) = delete;
    ConsultaHistorico& operator=(const ConsultaHistorico&) = delete;

    // The saved query's name, "C" + the table's.
    const QString& nombre() const { return nombre_; }

private:
    dao::Database& base_;
    QString nombre_;
};

} // namespace relavo
