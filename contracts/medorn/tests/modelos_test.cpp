#include "contracts/medorn/modelos_medorn.h"
#include "contracts/modelo/tests/lectura_hojas.h"
#include "contracts/modelo/validador_modelo.h"

#include "entorno_medorn.h"

#include <gtest/gtest.h>

namespace medorn::prueba {
namespace {

TEST(Modelos, EveryModelAgreesWithItsLayoutAndItsTable) {
    for (const mudral::ModelSpec* modelo : modelosMedorn())
        EXPECT_EQ(mudral::faltasDelModelo(*modelo), QStringList()) << modelo->nombre;
}

class ModelosVentana : public EntornoMedorn {};

// Each sheet of every print of each model reads whole, printed for a company in euros: no text over another,
// no frame through a text, nothing outside the sheet or past its right edge, no pesetas, no line at a back's
// top edge.
TEST_F(ModelosVentana, EverySheetReadsWhole) {
    ponEmpresaDeContratos(estado());
    mudral::prueba::cadaHojaSeLee(estado(), modelosMedorn(),
                                  [&](const mudral::ModelSpec& modelo) { return abre(modelo); });
}

} // namespace
} // namespace medorn::prueba
