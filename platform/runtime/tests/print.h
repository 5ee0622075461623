#pragma once

#include "platform/runtime/error.h"

#include <QString>
#include <ostream>

// Lets GoogleTest show texts in its failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// Runs `f` and gives the runtime error number it raised, or 0.
template <class F> int errorOf(F&& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}
