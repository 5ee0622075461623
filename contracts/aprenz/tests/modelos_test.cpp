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

// Each sheet of every print of each model reads whole, printed for a company in euros: no text over another,
// no frame through a text, nothing outside the sheet or past its right edge, no pesetas, no line at a back's
// top edge.
TEST_F(EntornoAprenz, EverySheetReadsWhole) {
    cadaHojaSeLee();
}

TEST_F(EntornoAprenz, EveryPageShowsWhole) {
    cadaPaginaSeVeEntera();
}

} // namespace
} // namespace aprenz::prueba
