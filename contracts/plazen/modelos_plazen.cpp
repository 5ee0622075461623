/*
 * Lists the contract models this library offers, built once on the first call.
 */
#include "contracts/plazen/modelos_plazen.h"

#include "contracts/plazen/mcon02.h"
#include "contracts/plazen/mcon14.h"

namespace plazen {

const std::vector<const mudral::ModelSpec*>& modelosPlazen() {
    // The pointers stay valid because each model is a static inside its own function.
    static const std::vector<const mudral::ModelSpec*> modelos = {&MCON02(), &MCON14()};
    return modelos;
}

} // namespace plazen
