#pragma once

#include <QString>

namespace dao {

// A copy of the database at `path`, byte for byte, as it stood between two commits, written into `target`
// (made, or emptied): the file is read through a handle of the engine's own, outside the pool of
// connections, under the file's read lock, which no writer's commit can cross (one under way ends first, the
// next waits for the copy), and with a stopped writer's journal rolled back first, as any reader's first read
// does; nothing but the header is read through the engine, so that the copy costs what its bytes cost. The
// copy is checked apart (DBEngine::CheckDatabase), and that check tells a file that is no database of ours. A
// file the engine does not read as a database raises 3049 or 3343 as damagedDatabase and unrecognisedFile
// tell it; one busy beyond the wait, 3260; one that the disk fails to read, 3043; a copy that cannot be
// written, its file error.
void SnapshotDatabase(const QString& path, const QString& target);

} // namespace dao
