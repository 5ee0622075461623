#pragma once

#include "general/core/estado_general.h"
#include "lookup/core/pending_returns.h"

#include <optional>

namespace lookup {

// The library-wide state of Lookra.
struct LookraState {
    general::EstadoGeneral general;
    // Name of the calling window given last; none until one is given.
    std::optional<QString> callingWindow;
    PendingReturnsRequest pending;
};

LookraState& lookraState();

} // namespace lookup
