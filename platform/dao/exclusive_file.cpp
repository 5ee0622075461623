#include "exclusive_file.h"

#include "connection.h"
#include "lock_holder.h"
#include "rebuild.h"
#include "wal_frames.h"

#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <memory>

namespace dao::detail {
namespace {

[[noreturn]] void raiseInUse(const QString& path) {
    QString text = rt::errorText(3196, {QDir::toNativeSeparators(path)});
    if (const auto holder = lockHolder(path))
        text += QStringLiteral(" La usa %1 en la máquina %2.").arg(holder->user, holder->machine);
    throw rt::Error(3196, text);
}

} // namespace

ExclusiveFile::ExclusiveFile(const QString& path) : path_(path), handle_(path, SQLITE_OPEN_READWRITE) {
    sqlite3_file* file = handle_.file();
    if (!handle_.ok() || !file) rt::raise(3049, {path});
    // Closing the handle puts nothing of a -wal into the file: a damaged file is never written into.
    sqlite3_db_config(handle_.db(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const int timeout = Connection::busyTimeout();
    sqlite3_busy_timeout(handle_.db(), timeout);
    // A file shorter than its header says is read up to its end, not refused whole.
    handle_.run(QStringLiteral("PRAGMA writable_schema = ON"));
    // A first read as any reader makes, which waits for a writer's commit to end and rolls back a crashed
    // writer's journal. No write transaction is begun, which would put a damaged header right in the file.
    const int rc = handle_.exec(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) raiseInUse(path);
    if ((rc & 0xff) == SQLITE_IOERR) rt::raise(3043);
    opened_ = rc == SQLITE_OK;
    // Read strictly from here on: a definition that does not parse is damage, never a schema to copy.
    handle_.run(QStringLiteral("PRAGMA writable_schema = RESET"));
    // From here on the handle keeps every lock it takes, to its end.
    handle_.run(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // The lock no other reader shares, taken as SQLite takes it for a commit: a writer that holds the
    // reserved lock is let finish (the shared lock let go meanwhile, as SQLite lets it go, so that the two
    // never wait for each other), then new readers wait while those reading end.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        int taken = file->pMethods->xLock(file, SQLITE_LOCK_SHARED);
        if (taken == SQLITE_OK) taken = file->pMethods->xLock(file, SQLITE_LOCK_RESERVED);
        if (taken == SQLITE_OK) {
            while ((taken = file->pMethods->xLock(file, SQLITE_LOCK_EXCLUSIVE)) == SQLITE_BUSY &&
                   waited.elapsed() < timeout)
                QThread::msleep(1);
            if (taken == SQLITE_OK) return;
        } else {
            file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
        }
        if (taken != SQLITE_BUSY) rt::raise(3050);
        if (waited.elapsed() >= timeout) raiseInUse(path);
        QThread::msleep(1);
    }
}

qint64 ExclusiveFile::size() const {
    sqlite3_file* file = handle_.file();
    sqlite3_int64 size = 0;
    if (!file || file->pMethods->xFileSize(file, &size) != SQLITE_OK) return 0;
    return size;
}

QByteArray ExclusiveFile::read(qint64 offset, qint64 length) const {
    sqlite3_file* file = handle_.file();
    const qint64 available = std::min(length, size() - offset);
    if (!file || available <= 0) return {};
    QByteArray bytes(available, Qt::Uninitialized);
    if (file->pMethods->xRead(file, bytes.data(), int(available), offset) != SQLITE_OK) return {};
    return bytes;
}

void ExclusiveFile::takeInCommits() const {
    const QString walPath = path_ + QStringLiteral("-wal");
    if (QFileInfo(walPath).isSymLink() || !QFileInfo::exists(walPath)) return;
    const int pageSize = pages().pageSize();
    const files::PosixFile wal(walPath, files::PosixFile::Mode::ReadOwn);
    const WalFrames frames([&](qint64 offset, qint64 length) { return wal.readAt(offset, length); },
                           wal.size(), pageSize);
    if (!frames.committed()) return;
    sqlite3_file* file = handle_.file();
    int rc = SQLITE_OK;
    for (quint32 page = 1; rc == SQLITE_OK && page <= frames.pageCount(); ++page)
        if (const qint64 content = frames.contentOf(page); content >= 0) {
            const QByteArray bytes = wal.readAt(content, pageSize);
            rc = bytes.size() == pageSize
                     ? file->pMethods->xWrite(file, bytes.constData(), pageSize, qint64(page - 1) * pageSize)
                     : SQLITE_IOERR_SHORT_READ;
        }
    if (rc == SQLITE_OK && size() > qint64(frames.pageCount()) * pageSize)
        rc = file->pMethods->xTruncate(file, qint64(frames.pageCount()) * pageSize);
    if (rc == SQLITE_OK) rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
    if (rc != SQLITE_OK) raiseRemakeFailure(rc, path_);
}

PageFile ExclusiveFile::pages() const {
    const auto main = [this](qint64 offset, qint64 length) { return read(offset, length); };
    // The commits of a -wal beside it, read through a descriptor of its own: no lock of the file's is on it.
    const QString walPath = path_ + QStringLiteral("-wal");
    if (!QFileInfo(walPath).isSymLink() && !QFileInfo::exists(walPath)) return PageFile(main, size());
    auto wal = std::make_shared<files::PosixFile>(walPath, files::PosixFile::Mode::ReadOwn);
    return PageFile(
        main, size(), [wal](qint64 offset, qint64 length) { return wal->readAt(offset, length); },
        wal->size());
}

} // namespace dao::detail
