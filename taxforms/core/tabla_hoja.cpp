/*
 * The writable row access borrows the const one's range check; its cast is sound because the table
 * itself is not const.
 */
#include "taxforms/core/tabla_hoja.h"

#include "platform/runtime/error.h"

#include <utility>

namespace fiscarn {

const TablaHoja::Fila& TablaHoja::operator[](int fila) const {
    if (fila < 0 || fila >= size()) rt::raise(9);
    return filas_[std::size_t(fila)];
}

TablaHoja::Fila& TablaHoja::operator[](int fila) {
    return const_cast<Fila&>(std::as_const(*this)[fila]);
}

} // namespace fiscarn
