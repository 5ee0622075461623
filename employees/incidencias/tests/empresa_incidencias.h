#pragma once

#include "testkit/session_fixture.h"

#include <gtest/gtest.h>

namespace obrant_prueba {

// A session over a temporary data folder whose active company is 00001 in year 01, with a handle of its own
// on the company database.
class EmpresaIncidencias : public ::testing::Test {
protected:
    EmpresaIncidencias();

    std::shared_ptr<dao::Database> empresa() const;
    dao::Recordset& tabla(ranuras::Ranura ranura) { return *s.session.tabla(ranura); }

    testkit::SessionFixture<> s{"01"};
};

} // namespace obrant_prueba
