#include "contracts/mudral/modelos_mudral.h"

#include "contracts/mudral/mcon11.h"

namespace mudral {

const std::vector<const ModelSpec*>& modelosMudral() {
    static const std::vector<const ModelSpec*> modelos = {&MCON11()};
    return modelos;
}

const ModelSpec* modeloMudral(const QString& nombre) {
    for (const ModelSpec* modelo : modelosMudral())
        if (nombre == QLatin1String(modelo->nombre)) return modelo;
    return nullptr;
}

} // namespace mudral
