#pragma once

#include <QString>
#include <QStringList>

namespace dao {

// A transaction that wrote in a file and in files attached to it commits through a super-journal beside the
// first file ("<file>-mj" and nine hexadecimal digits) that names the journal of each. A program stopped
// before the journals named it leaves the super-journal behind once the journals are rolled back, and the
// database engine never looks at it again. Removes each super-journal of the folder that no journal needs
// any longer: every file it names taken for a write first, which rolls back what a stopped program left in
// its journal, so that none is in the middle of a commit; one of a file another connection is writing stays.
// One that cannot be read (another user's) raises its file error, naming it and whose it is, and stays.
// Returns the names removed.
QStringList removeAbandonedSuperJournals(const QString& folder);

} // namespace dao
