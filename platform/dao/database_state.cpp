/*
 * Tests that there is a connection before asking it whether its file was replaced.
 */
#include "database_state.h"

#include "connection.h"

#include "platform/runtime/error.h"

namespace dao::detail {

Connection& DatabaseState::use() const {
    if (!connection) rt::raise(3420);
    if (connection->replaced()) connection->raiseReplaced();
    return *connection;
}

} // namespace dao::detail
