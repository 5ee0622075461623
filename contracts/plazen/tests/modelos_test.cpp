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

// Each sheet of each model reads whole, printed for a company in euros: no text over another, no frame
// through a text, no pesetas, no line at the sheet's edge.
TEST_F(EntornoPlazen, EverySheetReadsWhole) {
    cadaHojaSeLee();
}

TEST_F(EntornoPlazen, EveryPageShowsWhole) {
    cadaPaginaSeVeEntera();
}

} // namespace
} // namespace plazen::prueba
