#pragma once

#include <QByteArray>

namespace testkit {

// A database and the journal a commit over it left when it was killed once it had written the database: put
// beside any file under the journal's name, the journal makes the engine write its pages over that file, or
// remove the journal when the file is empty, when the file is next opened for a write. Made once for the
// process, by the commit killed at each of its file steps in turn until one leaves such a journal.
struct HotJournal {
    QByteArray database;
    QByteArray journal;
};
const HotJournal& hotJournal();

// The journal as it is left by a commit over several files whose super-journal is `superJournal`: the name
// it ends with in place of any it named.
QByteArray namingSuperJournal(const QByteArray& journal, const QByteArray& superJournal);

} // namespace testkit
