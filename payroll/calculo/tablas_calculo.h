#pragma once

#include "platform/dao/dao.h"

#include <QHash>
#include <QString>
#include <memory>

namespace rendak {

// The databases and tables that the payslips of a calculation read beside the session's slots, opened on
// their first use and kept open for the payslips after it: opening them again for every payslip took longer
// than the rest of the payslip. A table is taken on one index for good; every use places it anew (by a
// seek or a move), so where the use before left it does not matter.
class TablasCalculo {
public:
    // The database of a path.
    std::shared_ptr<dao::Database> base(const QString& ruta);
    // A table-type recordset of the database of a path, on an index.
    dao::Recordset& tabla(const QString& ruta, const QString& tabla, const QString& indice);

private:
    QHash<QString, std::shared_ptr<dao::Database>> bases_;
    QHash<QString, std::shared_ptr<dao::Recordset>> tablas_; // by path, table and index
};

} // namespace rendak
