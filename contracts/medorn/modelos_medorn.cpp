#include "contracts/medorn/modelos_medorn.h"

#include "contracts/medorn/mcon03.h"
#include "contracts/medorn/mcon04.h"
#include "contracts/medorn/mconanexo.h"

namespace medorn {

const std::vector<const mudral::ModelSpec*>& modelosMedorn() {
    static const std::vector<const mudral::ModelSpec*> modelos = {&MCON03(), &MCON04(), &MCONANEXO()};
    return modelos;
}

const mudral::ModelSpec* modeloMedorn(const QString& nombre) {
    for (const mudral::ModelSpec* modelo : modelosMedorn())
        if (nombre == QLatin1String(modelo->nombre)) return modelo;
    return nullptr;
}

} // namespace medorn
