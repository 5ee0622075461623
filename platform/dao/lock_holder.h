#pragma once

#include "platform/runtime/error.h"

#include <QString>
#include <optional>

namespace dao::detail {

// Who holds the lock on a database file that a statement waited for in vain.
struct LockHolder {
    QString user;
    QString machine;
};

// The user and the machine of another process that holds SQLite's lock on the file (a writer first), as the
// system's table of file locks records it. None when no process of this machine holds it: on a network file
// system that is a process of another machine, which the table does not show.
std::optional<LockHolder> lockHolder(const QString& path);

// The refusal of a step on the file that its lock held by another kept out (3260), naming who holds it where
// lockHolder tells.
rt::Error lockedError(const QString& path);

} // namespace dao::detail
