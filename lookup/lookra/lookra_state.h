#pragma once

#include "lookup/core/pending_returns.h"
#include "store/session/sesion.h"

#include <optional>

namespace lookup {

// The library-wide state of Lookra.
struct LookraState {
    // The general module's state, read again by every call, and the tables of the pending-returns call.
    store::Sesion sesion;
    // Name of the calling window given last; none until one is given.
    std::optional<QString> callingWindow;
    PendingReturnsRequest pending;
};

LookraState& lookraState();

} // namespace lookup
