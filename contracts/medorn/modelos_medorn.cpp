/*
 * Gathers pointers to the models in one list, built at the first call and shared by every later
 * caller.
 */
#include "contracts/medorn/modelos_medorn.h"

#include "contracts/medorn/mcon03.h"
#include "contracts/medorn/mcon04.h"
#include "contracts/medorn/mconanexo.h"

namespace medorn {

const std::vector<const mudral::ModelSpec*>& modelosMedorn() {
    static const std::vector<const mudral::ModelSpec*> modelos = {&MCON03(), &MCON04(), &MCONANEXO()};
    return modelos;
}

} // namespace medorn
