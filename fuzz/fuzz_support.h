#pragma once

// What every fuzz target shares: which answers to an input are fine, and how a broken promise stops the run.

#include "platform/runtime/error.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A runtime error is a fine answer to any input; anything else that escapes, and every crash, hang or
// sanitizer report, is a fault.
template <class Step> void errorsAllowed(Step step) {
    try {
        step();
    } catch (const rt::Error&) {
    }
}

// A promise the code under test makes for every input: when it is broken the run stops on this input.
inline void require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

inline QString textOf(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fuzz
