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

// Each sheet of every print of each model reads whole, printed for a company in euros: no text over another,
// no frame through a text, nothing outside the sheet or past its right edge, no pesetas, no line at a back's
// top edge.
TEST_F(EntornoPlazen, EverySheetReadsWhole) {
    cadaHojaSeLee();
}

TEST_F(EntornoPlazen, EveryPageShowsWhole) {
    cadaPaginaSeVeEntera();
}

} // namespace
} // namespace plazen::prueba
