#pragma once

#include "testkit/session_fixture.h"

#include <gtest/gtest.h>

namespace obrant::listados {

// Company 00001 of year 01 over a temporary data folder, with two workers on file: 00007 PEREZ GOMEZ, ANA
// and 00008 RUIZ LOPEZ, LUIS.
class EmpresaListados : public ::testing::Test {
protected:
    EmpresaListados();

    testkit::SessionFixture<> s{"01"};
};

} // namespace obrant::listados
