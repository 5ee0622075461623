#include "contracts/modelo/model_spec.h"

namespace mudral {

int campoDeCaja(const ModelSpec& modelo, int caja) {
    for (const TramoCampos& tramo : modelo.campos)
        if (caja >= tramo.desde && caja <= tramo.hasta) return tramo.primerCampo + caja - tramo.desde;
    return -1;
}

const ModelSpec* modeloDeNombre(const std::vector<const ModelSpec*>& modelos, const QString& nombre) {
    for (const ModelSpec* modelo : modelos)
        if (nombre == QLatin1String(modelo->nombre)) return modelo;
    return nullptr;
}

} // namespace mudral
