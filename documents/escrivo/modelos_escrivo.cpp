/*
 * Lists the five document models by address in a vector built once, on the first call; each
 * accessor must therefore return an object that outlives the list.
 */
#include "documents/escrivo/modelos_escrivo.h"

#include "documents/escrivo/mcertemp.h"
#include "documents/escrivo/mfiniquito.h"
#include "documents/escrivo/mincenti.h"
#include "documents/escrivo/mnotifin.h"
#include "documents/escrivo/mprorro.h"

namespace escrivo {

const std::vector<const mudral::ModelSpec*>& modelosEscrivo() {
    static const std::vector<const mudral::ModelSpec*> modelos = {&MPRORRO(), &MINCENTI(), &MNOTIFIN(),
                                                                  &MFINIQUITO(), &MCERTEMP()};
    return modelos;
}

} // namespace escrivo
