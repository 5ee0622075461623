#include "contracts/medorn/modelos_medorn.h"
#include "contracts/modelo/validador_modelo.h"

#include <gtest/gtest.h>

namespace medorn::prueba {
namespace {

TEST(Modelos, EveryModelAgreesWithItsLayoutAndItsTable) {
    for (const mudral::ModelSpec* modelo : modelosMedorn())
        EXPECT_EQ(mudral::faltasDelModelo(*modelo), QStringList()) << modelo->nombre;
}

} // namespace
} // namespace medorn::prueba
