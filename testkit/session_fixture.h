#pragma once

#include "store/schema/ranuras.h"
#include "store/session/sesion.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QStringList>

namespace testkit {

// Puts the company into the active-company record: code, name, year, date, imputation flag and euro rate.
void setCompany(store::Sesion& session, const store::EmpresaActiva& company);

// Builds a slot's table from the shipped schema, with its rows, in the file the session opens it from (the
// working year's for the companies and tax-forms databases, the active company's code and year for the
// others), replacing the table there, and puts it into the slot on the index its opener sets.
store::Tabla putTable(store::Sesion& session, ranuras::Ranura slot, const Rows& rows = {});

// Builds tables, as buildTables does, in the active company's database of a kind for a two-digit year (the
// company database, of no year, takes none).
std::shared_ptr<dao::Database> buildCompanyTables(const store::Sesion& session, schema::DatabaseKind kind,
                                                  const QString& year, const std::vector<TableRows>& tables);

// A session of its own over a temporary program folder whose class registry names the given libraries: the
// program and data paths point into the folder and the working year is the given one. S is store::Sesion
// or a session that extends it.
template <class S = store::Sesion> class SessionFixture {
public:
    explicit SessionFixture(const QString& workingYear, const QStringList& libraries = {})
        : folder(libraries) {
        session.RutaPrograma = folder.programFolder();
        session.RutaDatos = folder.dataFolder();
        session.AnioTrabajo = workingYear;
    }

    void setCompany(const store::EmpresaActiva& company) { testkit::setCompany(session, company); }
    store::Tabla putTable(ranuras::Ranura slot, const Rows& rows = {}) {
        return testkit::putTable(session, slot, rows);
    }
    std::shared_ptr<dao::Database> buildCompanyTables(schema::DatabaseKind kind, const QString& year,
                                                      const std::vector<TableRows>& tables) const {
        return testkit::buildCompanyTables(session, kind, year, tables);
    }

    TempRegistry folder;
    S session;
};

} // namespace testkit
