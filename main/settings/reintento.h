#pragma once

#include "platform/runtime/error.h"

namespace settings {

// Runs a step of the company selection's save again when it fails with 3376 (table not found), which a
// database that another step is still creating may give; a few times, never without end.
template <class Paso> auto reintentaSiFaltaTabla(Paso&& paso) -> decltype(paso()) {
    constexpr int Intentos = 3;
    for (int intento = 1;; ++intento) {
        try {
            return paso();
        } catch (const rt::Error& error) {
            if (error.number() != 3376 || intento == Intentos) throw;
        }
    }
}

} // namespace settings
