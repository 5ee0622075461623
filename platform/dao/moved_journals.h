#pragma once

#include <string>

namespace dao::detail {

// Journals of a commit over several files found where they are now when the paths that name them are gone:
// a super-journal names each journal by its full path, and each journal names the super-journal so, which a
// folder moved or renamed since the commit (a disk mounted elsewhere) leaves naming nothing. The database
// engine would then take the commit for finished and keep one file's half of it. SQLite's file system
// layer asks here for a journal or super-journal that is not at its path.

// A main journal the engine opens on this thread: the one whose super-journal it looks for next.
void noteJournalOpened(const char* path);
// Where the journal or super-journal named `path` (gone) is now, valid for the process's life: a
// super-journal of that name beside the journal last opened on this thread that names that journal, or a
// journal or super-journal of that name in the folder where a super-journal of the old folder was found so;
// empty for none.
const char* movedJournal(const char* path);

} // namespace dao::detail
