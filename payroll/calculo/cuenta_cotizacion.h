#pragma once

#include <vector>

namespace rendak {

// The contribution accounts of a work centre (Centros) that a situation may contribute under, in the order
// they apply: the training-contract account under a training contract, the assimilated scheme's account in
// that scheme, and the general account last. Each is named by the field of its province; its number and
// check digits are the two fields after it.
std::vector<int> CuentasCentro(bool contratoFormacion, bool regimenAsimilado);

} // namespace rendak
