#pragma once

namespace dao::detail {

// SQLite set up for the process, once and before anything uses it: its settings, which it takes only before
// it starts, and its file system in front of the system's own. Every file SQLite makes in a folder (a
// database, a rollback journal, the super-journal of a commit over several files) takes what the folder gives
// its users (files::shareAsFolder), whatever the maker's mask: another user of a shared data folder rolls
// back the journals a stopped program of this one left; and what a rollback reads of a commit over several
// files is found in the folder of the journal it plays, never in another (moved_journals.h). Done when the
// library loads, so that it comes before any connection and before any layer a test puts in front of that
// file system.
void setUpSqlite();

} // namespace dao::detail
