/*
 * Runs the shared entry tests on the Plazen library, covering which names open a window, a failing
 * step and a window that cannot load.
 */
#include "contracts/plazen/mcon02.h"
#include "contracts/plazen/mcon14.h"

#include "entorno_plazen.h"

namespace plazen::prueba {
namespace {

class EntradaTest : public EntradaLibreria {
protected:
    EntradaTest() : EntradaLibreria(Plazen) {}
};

// An empty list means that nothing opens: lower case, a trailing blank or a missing zero is enough
// to break the match.
TEST_F(EntradaTest, OpensEachModelByItsExactNameAndHandsTheCurrencyBack) {
    abrenPorSuNombre({{"MCON02", {"MCON02"}},
                      {"MCON14", {"MCON14"}},
                      {"mcon14", {}},
                      {"MCON02 ", {}},
                      {"MCON2", {}},
                      {"MCON85", {}}});
}

TEST_F(EntradaTest, AFailingStepIsPassedOverAndTheWindowStillOpens) {
    unPasoQueFallaSePasaPorAlto(MCON14(), MCON02());
}

TEST_F(EntradaTest, AWindowThatCannotLoadIsNotShown) {
    unaVentanaQueNoCargaNoSeMuestra(MCON02());
}

} // namespace
} // namespace plazen::prueba
