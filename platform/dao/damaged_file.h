#pragma once

#include "platform/runtime/error.h"

#include <QString>

namespace dao::detail {

// A database of ours that the engine cannot read whole, told as damaged (3049): named, and what the user can
// do about it, the backup program's repair; or, for a file that holds nothing but zero bytes (emptied by a
// failing disk or a crash), its size and that only a copy restored gives it back.
rt::Error damagedDatabase(const QString& path);

// Whether the file holds no byte but zeros, an empty one included: nothing of a database is left in it.
bool holdsNoData(const QString& path);

// The error for an existing file that does not open as a database of ours: a damaged database when it holds
// no data, or when it begins as every database of the engine does and not even its definitions read
// (`definitionsRead` false); 3343 for a file of another kind, another program's database among them.
rt::Error unrecognisedFile(const QString& path, bool definitionsRead);

// What a read of a database file that SQLite failed with `rc` tells of it: damaged, of another kind (as
// unrecognisedFile, its definitions unread), locked by another user past the wait (3260), or the disk's fault
// (3043, with SQLite's reason).
rt::Error readFailure(int rc, const QString& path);

} // namespace dao::detail
