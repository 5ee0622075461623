// A shared library whose initialiser leaves a mark in the environment as soon as it is loaded.

#include <cstdlib>

namespace {

[[gnu::constructor]] void leaveTrace() {
    setenv("COM_TEST_TRACE", "loaded", 1);
}

} // namespace
