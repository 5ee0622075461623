#include "contracts/modelo/validador_modelo.h"
#include "contracts/plazen/modelos_plazen.h"

#include "entorno_plazen.h"

namespace plazen::prueba {
namespace {

TEST(Modelos, EveryModelAgreesWithItsLayoutAndItsTable) {
    for (const mudral::ModelSpec* modelo : modelosPlazen())
        EXPECT_EQ(mudral::faltasDelModelo(*modelo), QStringList()) << modelo->nombre;
}

TEST_F(EntornoPlazen, TheButtonsSayWhatTheyDoAsThePointerPasses) {
    botonesSeExplicanAlPasar();
}

TEST_F(EntornoPlazen, EveryPageShowsWhole) {
    cadaPaginaSeVeEntera();
}

} // namespace
} // namespace plazen::prueba
