#pragma once

#include <QString>
#include <QStringList>

namespace dao::detail {

class ExclusiveFile;

// Whether the file begins as every database of the engine does (SQLite's header): one that does and cannot
// be read is a damaged database, not a file of another format.
bool hasDatabaseHeader(const QString& path);

// Makes the damaged database held in `source` again in `target`, a new file or an empty one, from every page
// the file holds (read as PageFile reads them, the commits of its -wal first): its tables as it defines them,
// or as its catalog describes them where a definition was lost or damaged, each page of rows given to the
// tree its rows fit (PageWalk, choosePage), not only to the tree that reaches it, each row written into the
// new file as it is read, so that memory stays bounded; then its indexes made again from those rows, its
// triggers and views, and the catalog mended to describe them as they are made. It returns only once the new
// file opens as the program opens it (checkOpensAsTheProgramOpens). Returns what could not be read or made
// again, or was read otherwise than the file's indexes hold it, told as the user knows the data (tables and
// fields by their names), the advice to restore a copy last; none when nothing was lost. Raises 3049 saying
// the file is damaged and a copy should be restored when not even its definitions can be read, or when what
// was read does not open as a database of the program, and 61 naming the database when the disk fills.
QStringList rebuildDatabase(const ExclusiveFile& source, const QString& target);

// A failure of a write of a repair or a compaction (SQLite's result code), told naming the database, never
// the file it is made again in: a full disk as such (61), a file in use (3196), any other as a disk's
// (3043). The database stays as it was.
[[noreturn]] void raiseRemakeFailure(int rc, const QString& database);

} // namespace dao::detail
