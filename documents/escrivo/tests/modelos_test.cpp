#include "contracts/modelo/tests/lectura_hojas.h"
#include "contracts/modelo/validador_modelo.h"
#include "documents/escrivo/modelos_escrivo.h"

#include "entorno_escrivo.h"

#include <gtest/gtest.h>

namespace escrivo::prueba {
namespace {

TEST(Modelos, EveryDocumentAgreesWithItsLayoutAndItsTable) {
    for (const mudral::ModelSpec* modelo : modelosEscrivo())
        EXPECT_EQ(mudral::faltasDelModelo(*modelo), QStringList()) << modelo->nombre;
}

class ModelosVentana : public EntornoEscrivo {};

// Each sheet of every print of each document reads whole, printed for a company in euros: no text over
// another, no frame through a text, nothing outside the sheet or past its right edge, no pesetas, no line at
// a back's top edge.
TEST_F(ModelosVentana, EverySheetReadsWhole) {
    mudral::prueba::cadaHojaSeLee(estado(), modelosEscrivo(),
                                  [&](const mudral::ModelSpec& modelo) { return abre(modelo); });
}

} // namespace
} // namespace escrivo::prueba
