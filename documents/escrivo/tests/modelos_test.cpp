#include "contracts/modelo/validador_modelo.h"
#include "documents/escrivo/modelos_escrivo.h"

#include <gtest/gtest.h>

namespace escrivo::prueba {
namespace {

TEST(Modelos, EveryDocumentAgreesWithItsLayoutAndItsTable) {
    for (const mudral::ModelSpec* modelo : modelosEscrivo())
        EXPECT_EQ(mudral::faltasDelModelo(*modelo), QStringList()) << modelo->nombre;
}

} // namespace
} // namespace escrivo::prueba
