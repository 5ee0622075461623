#pragma once

#include "platform/runtime/error.h"

#include <QString>
#include <optional>
#include <vector>

namespace dao {

// A database to copy, and the file its copy is written into (made, or emptied).
struct DatabaseCopy {
    QString path;
    QString target;
};

// Copies of the databases, all as they stood at one moment between two commits: a commit that writes in
// several of them (a file and those attached to it) is in every copy or in none. Each file is read through a
// handle of the engine's own, outside the pool of connections, under its read lock, which no writer's commit
// can cross; the locks of all of them are taken before the first is copied, every lock let go and taken
// again from the first while one of them is busy, so that a writer waiting for one of ours with another of
// its files written goes on first, and each is let go once its file is copied. A stopped writer's journal is
// rolled back as any reader's first read does. A file in WAL mode (left so by another program) is copied
// with every commit its -wal holds, into one file in the engine's journal mode; its -wal is left as it was.
// Any other is copied byte for byte, nothing but its header read through the engine, so that the copy costs
// what its bytes cost. The copies are checked apart (DBEngine::CheckDatabase).
// What each copy raised, in their order, none for one copied: a file the engine does not read as a database
// 3049 or 3343 as damagedDatabase and unrecognisedFile tell it; one busy beyond the lock timeout, 3260; one
// that the disk fails to read, 3043; a link, 75; a copy that cannot be written, its file error.
std::vector<std::optional<rt::Error>> SnapshotDatabases(const std::vector<DatabaseCopy>& copies);

} // namespace dao
