#pragma once

#include <QString>
#include <QStringList>

namespace dao {

// A transaction that wrote in a file and in files attached to it commits through a super-journal beside the
// first file ("<file>-mj" and nine hexadecimal digits) that names the journal of each by its full path, each
// followed by a zero byte. A program stopped before the journals named it leaves the super-journal behind
// once the journals are rolled back, and the database engine never looks at it again.

// The most a super-journal holds: the journals of as many files as the engine attaches to one at the most,
// each named by the longest path it takes. A larger file is none the engine wrote.
qint64 longestSuperJournal();

// What the sweep of a folder did: the super-journals it removed, and the sentences that tell those it set
// aside (files named like one that no commit of the folder wrote: larger than any, not a list of journals,
// naming a file outside the folder, no plain file), each under its name followed by ".apartada", where the
// sweep no longer looks.
struct SuperJournalSweep {
    QStringList removed;
    QStringList setAside;
};

// Removes each super-journal of the folder that no journal needs any longer: every file it names taken for a
// write first, which rolls back what a stopped program left in its journal, so that none is in the middle of
// a commit; one of a file another connection is writing stays. The files a super-journal names are the ones
// of their names beside it, and nothing outside the folder is opened: the names are of the folder by any path
// to it, or of the folder it was in when the commit wrote it, moved, renamed or copied since, whose files
// are then all beside it. A file named like a super-journal is read no further than longestSuperJournal();
// one that no commit wrote, or that names a file outside the folder, is set aside, unless its first file is
// being written (a commit may be writing it). One that cannot be read (another user's) raises its file
// error, naming it and whose it is, and stays.
SuperJournalSweep removeAbandonedSuperJournals(const QString& folder);

} // namespace dao
