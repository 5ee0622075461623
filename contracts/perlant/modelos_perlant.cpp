/*
 * Gathers the library's four model descriptions into one list, built on the first call.
 */
#include "contracts/perlant/modelos_perlant.h"

#include "contracts/perlant/mcon01.h"
#include "contracts/perlant/mcon21.h"
#include "contracts/perlant/mcon21a.h"
#include "contracts/perlant/mcon21b.h"

namespace perlant {

const std::vector<const mudral::ModelSpec*>& modelosPerlant() {
    // The pointers stay valid because each model is a static inside its function.
    static const std::vector<const mudral::ModelSpec*> modelos = {&MCON01(), &MCON21(), &MCON21a(),
                                                                  &MCON21b()};
    return modelos;
}

} // namespace perlant
