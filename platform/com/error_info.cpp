/*
 * Keeps one pending error per thread; setting replaces it and taking it empties the slot.
 */
#include "error_info.h"

#include <utility>

namespace com {
namespace {

thread_local std::exception_ptr kept;

} // namespace

void setErrorInfo(std::exception_ptr error) {
    kept = std::move(error);
}

std::exception_ptr takeErrorInfo() {
    return std::exchange(kept, nullptr);
}

} // namespace com
