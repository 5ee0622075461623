#pragma once

#include <QString>
#include <QStringList>

namespace dao::detail {

// Whether the file begins as every database of the engine does (SQLite's header): one that does and cannot
// be read is a damaged database, not a file of another format.
bool hasDatabaseHeader(const QString& path);

// Makes the damaged database at `source` (a resolved path) again in `target`, a new file or an empty one,
// from what can be read of it: its tables as it defines them, every row of each that reads (from its first
// row on and from its last back, around a part that does not), then its indexes made again from those rows,
// its triggers and its views. Returns what could not be read or made again, one Spanish sentence each, the
// advice to restore a copy last; none when nothing was lost. Raises 3049 saying the file is damaged and a
// copy should be restored when not even its definitions can be read.
QStringList rebuildDatabase(const QString& source, const QString& target);

} // namespace dao::detail
