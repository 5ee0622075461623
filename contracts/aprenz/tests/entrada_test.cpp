/*
 * Checks which names open a window and how opening copes with failing steps, leaving the work to
 * the checks inherited from EntradaLibreria.
 */
#include "contracts/aprenz/mcon85.h"
#include "contracts/aprenz/mcon95.h"

#include "entorno_aprenz.h"

namespace aprenz::prueba {
namespace {

class EntradaTest : public EntradaLibreria {
protected:
    EntradaTest() : EntradaLibreria(Aprenz) {}
};

TEST_F(EntradaTest, OpensEachModelByItsExactNameAndHandsTheCurrencyBack) {
    // "mcon85" differs by case and "MCON95 " by a trailing blank, so both are paired with an empty
    // list.
    abrenPorSuNombre({{"MCON85", {"MCON85"}},
                      {"MCON95", {"MCON95"}},
                      {"mcon85", {}},
                      {"MCON95 ", {}},
                      {" MCON85", {}},
                      {"MCON14", {}}});
}

TEST_F(EntradaTest, AFailingStepIsPassedOverAndTheWindowStillOpens) {
    unPasoQueFallaSePasaPorAlto(MCON95(), MCON85());
}

TEST_F(EntradaTest, AWindowThatCannotLoadIsNotShown) {
    unaVentanaQueNoCargaNoSeMuestra(MCON85());
}

} // namespace
} // namespace aprenz::prueba
