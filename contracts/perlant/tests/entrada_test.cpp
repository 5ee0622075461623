/*
 * Runs the shared entry checks on Perlant's models, each test handing its cases to a helper
 * inherited from EntradaLibreria.
 */
#include "contracts/perlant/mcon01.h"
#include "contracts/perlant/mcon21b.h"

#include "entorno_perlant.h"

namespace perlant::prueba {
namespace {

class EntradaTest : public EntradaLibreria {
protected:
    EntradaTest() : EntradaLibreria(Perlant) {}
};

TEST_F(EntradaTest, OpensEachModelByItsExactName) {
    // An empty list means the name opens no window: case and trailing spaces count, so "mcon01"
    // and "MCON21 " match nothing.
    abrenPorSuNombre({{"MCON01", {"MCON01"}},
                      {"MCON21", {"MCON21"}},
                      {"MCON21a", {"MCON21a"}},
                      {"MCON21b", {"MCON21b"}},
                      {"mcon01", {}},
                      {"MCON21 ", {}},
                      {"MCON21B", {}},
                      {"MCON11", {}}});
}

TEST_F(EntradaTest, AFailingStepIsPassedOverSilently) {
    unPasoQueFallaSePasaPorAlto(MCON01(), MCON21b());
}

TEST_F(EntradaTest, AWindowThatCannotLoadIsNotShown) {
    unaVentanaQueNoCargaNoSeMuestra(MCON01());
}

} // namespace
} // namespace perlant::prueba
