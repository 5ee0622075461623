/*
 * Lists the library's two models once, as pointers to descriptions that last as long.
 */
#include "contracts/aprenz/modelos_aprenz.h"

#include "contracts/aprenz/mcon85.h"
#include "contracts/aprenz/mcon95.h"

namespace aprenz {

const std::vector<const mudral::ModelSpec*>& modelosAprenz() {
    static const std::vector<const mudral::ModelSpec*> modelos = {&MCON85(), &MCON95()};
    return modelos;
}

} // namespace aprenz
