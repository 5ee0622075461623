#include "contracts/aprenz/modelos_aprenz.h"
#include "contracts/modelo/validador_modelo.h"

#include "entorno_aprenz.h"

namespace aprenz::prueba {
namespace {

TEST(Modelos, EveryModelAgreesWithItsLayoutAndItsTable) {
    for (const mudral::ModelSpec* modelo : modelosAprenz())
        EXPECT_EQ(mudral::faltasDelModelo(*modelo), QStringList()) << modelo->nombre;
}

TEST_F(EntornoAprenz, TheButtonsSayWhatTheyDoAsThePointerPasses) {
    botonesSeExplicanAlPasar();
}

TEST_F(EntornoAprenz, EveryPageShowsWhole) {
    cadaPaginaSeVeEntera();
}

} // namespace
} // namespace aprenz::prueba
