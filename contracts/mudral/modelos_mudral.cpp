#include "contracts/mudral/modelos_mudral.h"

#include "contracts/mudral/mcon11.h"
#include "contracts/mudral/mcon11aa.h"
#include "contracts/mudral/mcon11b.h"
#include "contracts/mudral/mcon11c.h"

namespace mudral {

const std::vector<const ModelSpec*>& modelosMudral() {
    static const std::vector<const ModelSpec*> modelos = {&MCON11(), &MCON11aa(), &MCON11b(), &MCON11c()};
    return modelos;
}

const ModelSpec* modeloMudral(const QString& nombre) {
    return modeloDeNombre(modelosMudral(), nombre);
}

} // namespace mudral
