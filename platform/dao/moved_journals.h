#pragma once

#include <sqlite3.h>

namespace dao::detail {

// What a commit over several files left is read in the folder of the journal the engine rolls back, and
// nowhere else. A super-journal names the journal of each file by its full path, and each journal names its
// super-journal so; a folder moved, renamed, copied or reached by another path since the commit leaves those
// paths naming nothing, or the files of another folder, and a file put in the folder may name any path. So
// the super-journal of a journal is the one of its name beside that journal, taken only when it names a
// journal of that journal's name, and the journals it names are the ones of their names beside it: the
// engine never reads, keeps or removes a file of another folder for a rollback. SQLite's file system layer
// asks here for each of them.

// A main journal the engine opened on this thread (`file`, null when the opening failed), with the flags it
// asked for: one opened to be read, not made, is a journal the engine rolls back, whose super-journal it asks
// for next.
void noteJournalOpened(const char* path, int flags, sqlite3_file* file);

// Whether the super-journal of the journal rolled back on this thread, or a journal it names, is there: as
// xAccess, the file looked for where it is taken.
int accessForRollback(sqlite3_vfs* system, const char* name, int flags, int* out);
// Opens it, as xOpen, for a read: SQLITE_CANTOPEN when the journal has none beside it.
int openForRollback(sqlite3_vfs* system, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags);
// Removes it, as xDelete, where it is taken; nothing when the journal has none beside it.
int deleteForRollback(sqlite3_vfs* system, const char* name, int syncFolder);

} // namespace dao::detail
