#pragma once

#include <QString>
#include <functional>

namespace files {

class PosixFile;

// Replaces the file at `path` (its real path) by a copy that `fill` writes, given the file in place (null
// when there is none), never writing the file in place: the copy takes its place in one step, so a reader
// sees the old bytes or the new ones and a write cut short leaves the old file. The lock of the file in
// place, taken no longer than a save takes (LockWait::Save), makes the writers of other processes queue, each
// filling its copy from the file that the one before left. A missing file is made whole beside and given its
// name only while nothing has it, so that a stop leaves no empty file in its place and a writer that came
// first is copied on the next turn. The copy of a file in place takes its access; a new one its folder's.
void replaceUnderLock(const QString& path,
                      const std::function<void(const PosixFile* current, PosixFile& copy)>& fill);

} // namespace files
