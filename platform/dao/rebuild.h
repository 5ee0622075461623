#pragma once

#include <QString>
#include <QStringList>

namespace dao::detail {

class ExclusiveFile;

// Whether the file begins as every database of the engine does (SQLite's header): one that does and cannot
// be read is a damaged database, not a file of another format.
bool hasDatabaseHeader(const QString& path);

// Makes the damaged database held in `source` again in `target`, a new file or an empty one, from every page
// the file holds: its tables as it defines them, every row that reads on any of its pages (not only on those
// a walk from the table's first page reaches), then its indexes made again from those rows, its triggers and
// its views, and the catalog's description of each field of its tables. Returns what could not be read or
// made again, told as the user knows the data (tables and fields by their names), the advice to restore a
// copy last; none when nothing was lost. Raises 3049 saying the file is damaged and a copy should be
// restored when not even its definitions can be read, and 61 naming the database when the disk fills.
QStringList rebuildDatabase(const ExclusiveFile& source, const QString& target);

// A failure of a write of a repair or a compaction (SQLite's result code), told naming the database, never
// the file it is made again in: a full disk as such (61), a file in use (3196), any other as a disk's
// (3043). The database stays as it was.
[[noreturn]] void raiseRemakeFailure(int rc, const QString& database);

} // namespace dao::detail
