#pragma once

#include "platform/forms/field_table.h"

#include <functional>
#include <initializer_list>
#include <memory>

namespace fiscarn {

// The boxes Text1(1) to Text1(cajas) of a tax-form print or diskette window: each runs `entra` as the focus
// enters it and `deja` as the focus leaves it, and the boxes `cifras` (the companies' codes, a size) are
// whole figures, judged before `deja`.
std::unique_ptr<forms::FieldTable> CajasListado(forms::Ventana& ventana, int cajas,
                                                std::initializer_list<int> cifras,
                                                std::function<void(int)> entra,
                                                std::function<void(int)> deja);

} // namespace fiscarn
