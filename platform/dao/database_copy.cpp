#include "database_copy.h"

#include "connection.h"
#include "damaged_file.h"
#include "file_names.h"
#include "lock_holder.h"
#include "sqlite_handle.h"

#include "platform/files/file_error.h"
#include "platform/files/posix_file.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <memory>
#include <sys/resource.h>
#include <thread>

namespace dao {
namespace {

constexpr sqlite3_int64 kBlock = 1 << 20;

// Every database is held open at once, with its read lock: the process is let open that many files besides
// what else it keeps open, as far as the system allows.
void allowOpenFiles(std::size_t files) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    const rlim_t wanted = rlim_t(files) + 1024;
    if (limit.rlim_cur >= wanted || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(limit.rlim_max, wanted);
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

bool busy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// One database to copy: its handle, open inside a read transaction once `reading`, or what it raised.
struct Source {
    QString file;
    QString target;
    std::unique_ptr<detail::Handle> handle;
    std::optional<rt::Error> error;
    bool reading = false;

    explicit Source(const DatabaseCopy& copy) : file(detail::resolvePath(copy.path)), target(copy.target) {
        try {
            if (QFileInfo(file).isSymLink()) detail::raiseDatabaseLink(file);
        } catch (const rt::Error& link) {
            error = link;
            return;
        }
        handle = std::make_unique<detail::Handle>(file, SQLITE_OPEN_READWRITE);
        if (!handle->ok()) {
            error = detail::readFailure(sqlite3_extended_errcode(handle->db()), file);
            return;
        }
        // The copy reads; closing the handle puts nothing of another program's -wal into the file.
        sqlite3_db_config(handle->db(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

    // Takes the read lock, held to the end of the transaction: a value of the header, which reads no more of
    // the file. SQLite's result code.
    int beginRead() {
        int rc = handle->exec(QStringLiteral("BEGIN"));
        if (rc == SQLITE_OK) {
            const detail::Statement header(*handle, QStringLiteral("PRAGMA user_version"));
            rc = header ? header.step() : sqlite3_extended_errcode(handle->db());
        }
        reading = rc == SQLITE_ROW;
        if (!reading) endRead();
        return reading ? SQLITE_OK : rc;
    }
    void endRead() {
        handle->exec(QStringLiteral("ROLLBACK"));
        reading = false;
    }
    bool inWal() const {
        const detail::Statement mode(*handle, QStringLiteral("PRAGMA journal_mode"));
        return mode && mode.step() == SQLITE_ROW && mode.text(0) == QLatin1String("wal");
    }
};

// The read locks of every source held at once. While one is busy all are let go, then taken again from the
// first: a writer that waits for one of ours to commit into a file it has written already goes on first.
// One busy past the lock timeout is refused; the others are taken without it.
void holdAll(std::vector<Source>& sources) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point limit =
        Clock::now() + std::chrono::milliseconds(detail::Connection::busyTimeout());
    for (std::chrono::milliseconds pause{1};; pause = std::min(pause * 2, std::chrono::milliseconds(50))) {
        Source* waited = nullptr;
        for (Source& source : sources) {
            if (source.error || source.reading) continue;
            const int rc = source.beginRead();
            if (rc == SQLITE_OK) continue;
            if (busy(rc)) {
                waited = &source;
                break;
            }
            source.error = detail::readFailure(rc, source.file);
        }
        if (!waited) return;
        for (Source& source : sources)
            if (source.reading) source.endRead();
        if (Clock::now() >= limit)
            waited->error = detail::lockedError(waited->file);
        else
            std::this_thread::sleep_for(pause);
    }
}

// The file's bytes read through the handle's own descriptor: a descriptor of our own on the file, once
// closed, would let go of every lock the process holds on it, the handle's read lock among them.
void copyBytes(const Source& source) {
    sqlite3_file* file = source.handle->file();
    sqlite3_int64 size = 0;
    if (!file || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        throw detail::readFailure(SQLITE_IOERR, source.file);
    files::PosixFile copy(source.target, files::PosixFile::Mode::Replace);
    QByteArray bytes;
    for (sqlite3_int64 at = 0; at < size; at += kBlock) {
        bytes.resize(qsizetype(std::min(kBlock, size - at)));
        if (const int rc = file->pMethods->xRead(file, bytes.data(), int(bytes.size()), at); rc != SQLITE_OK)
            throw detail::readFailure(rc, source.file);
        copy.append(bytes);
    }
    copy.close();
}

// The pages of a file in WAL mode as its read transaction sees them, those of its -wal among them, copied by
// SQLite into the target.
void copyPages(const Source& source) {
    files::PosixFile(source.target, files::PosixFile::Mode::Replace).close();
    {
        const detail::Handle copy(source.target, SQLITE_OPEN_READWRITE);
        if (!copy.ok() || !copy.run(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF")))
            throw detail::readFailure(sqlite3_extended_errcode(copy.db()), source.target);
        sqlite3_backup* backup = sqlite3_backup_init(copy.db(), "main", source.handle->db(), "main");
        const int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_extended_errcode(copy.db());
        sqlite3_backup_finish(backup);
        if ((rc & 0xff) == SQLITE_FULL) files::raiseWriteError(ENOSPC, source.target);
        if (rc != SQLITE_DONE) throw detail::readFailure(rc, source.file);
    }
    // Its header still says WAL mode, from the file's first page: a -wal beside the copy would be read into
    // it. It is marked as a file of a rollback journal, as SQLite marks one it takes out of WAL mode.
    files::PosixFile marked(source.target, files::PosixFile::Mode::Update);
    marked.writeAt(18, QByteArray("\x01\x01", 2));
    marked.close();
}

} // namespace

std::vector<std::optional<rt::Error>> SnapshotDatabases(const std::vector<DatabaseCopy>& copies) {
    allowOpenFiles(copies.size());
    std::vector<Source> sources;
    sources.reserve(copies.size());
    for (const DatabaseCopy& copy : copies) sources.emplace_back(copy);
    holdAll(sources);
    // Each lock let go as soon as its file is copied: a writer waits for no copy but its file's.
    for (Source& source : sources) {
        if (!source.reading) continue;
        try {
            if (source.inWal())
                copyPages(source);
            else
                copyBytes(source);
        } catch (const rt::Error& error) {
            source.error = error;
        }
        source.handle.reset();
    }
    std::vector<std::optional<rt::Error>> raised;
    for (Source& source : sources) raised.push_back(std::move(source.error));
    return raised;
}

} // namespace dao
