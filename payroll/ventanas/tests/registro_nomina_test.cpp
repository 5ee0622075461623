#include "payroll/ventanas/registro_nomina.h"

#include <gtest/gtest.h>

namespace {

TEST(CodigosSeguridadSocial, SlashesOffAndBack) {
    EXPECT_EQ(rendak::QuitaBarrasCodigo("31/1234567/89", 11), "31123456789");
    EXPECT_EQ(rendak::PonBarrasCodigo("31123456789", 7), "31/1234567/89");
}

} // namespace
