#pragma once

#include "page_file.h"
#include "sqlite_handle.h"

#include <QString>

namespace dao::detail {

// A database file held by this object alone, against every other connection of this process and of others,
// for a step that reads the whole file and may put another in its place (a repair, a compaction): no commit
// of another lands in what it reads, nor in the file it replaces, while the step runs. Another user is
// waited for as a locked write waits; one that keeps the file past that wait makes the step fail with 3196
// naming the file, as the file is busy, not damaged. Nothing of the file is opened besides its handle while
// it is held: closing any other descriptor of it would let go of the hold.
class ExclusiveFile {
public:
    // `path` already resolved.
    explicit ExclusiveFile(const QString& path);

    const QString& path() const { return path_; }
    // Whether SQLite reads the file's header as a database's: when it does not, no other user can write in it
    // either, and only its pages are read.
    bool opened() const { return opened_; }
    // The handle that holds it, for the engine's own statements.
    const Handle& handle() const { return handle_; }
    // Its pages, read through the handle's own descriptor, with the commits of a -wal beside it.
    PageFile pages() const;
    qint64 size() const;
    QByteArray read(qint64 offset, qint64 length) const;
    // Writes the commits of a -wal beside it into the file itself, page by page as SQLite's checkpoint does,
    // and makes them durable: the file alone then holds what it held with its -wal, which may go. Stopped at
    // any moment, the file with its -wal still holds the same. A write that fails is told naming the file.
    void takeInCommits() const;

private:
    QString path_;
    Handle handle_;
    bool opened_ = false;
};

} // namespace dao::detail
