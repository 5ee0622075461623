#pragma once

#include "platform/runtime/error.h"

namespace testkit {

// The number of the runtime error that `action` raises, or 0 when it raises none.
template <typename Action> int raisedError(Action&& action) {
    try {
        action();
    } catch (const rt::Error& error) {
        return error.number();
    }
    return 0;
}

} // namespace testkit

// Checks that `statement` raises the runtime error `number`; a message can be streamed into it.
#define EXPECT_RAISES(statement, number) EXPECT_EQ(testkit::raisedError([&] { statement; }), (number))
