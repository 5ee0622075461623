#include "database_state.h"

#include "platform/runtime/error.h"

namespace dao::detail {

Connection& DatabaseState::use() const {
    if (!connection) rt::raise(3420);
    return *connection;
}

} // namespace dao::detail
