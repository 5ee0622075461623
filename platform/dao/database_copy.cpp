#include "database_copy.h"

#include "connection.h"
#include "damaged_file.h"
#include "file_names.h"
#include "sqlite_handle.h"

#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>

namespace dao {
namespace {

constexpr sqlite3_int64 kBlock = 1 << 20;

[[noreturn]] void raiseRead(int rc, const QString& path) {
    throw detail::readFailure(rc, path);
}

// The file's bytes read through the handle's own descriptor: a descriptor of our own on the file, once
// closed, would let go of every lock the process holds on it, the handle's read lock among them.
void copyThrough(const detail::Handle& handle, const QString& path, const QString& target) {
    sqlite3_file* file = handle.file();
    sqlite3_int64 size = 0;
    if (!file || file->pMethods->xFileSize(file, &size) != SQLITE_OK) raiseRead(SQLITE_IOERR, path);
    files::PosixFile copy(target, files::PosixFile::Mode::Replace);
    QByteArray bytes;
    for (sqlite3_int64 at = 0; at < size; at += kBlock) {
        bytes.resize(qsizetype(std::min(kBlock, size - at)));
        if (const int rc = file->pMethods->xRead(file, bytes.data(), int(bytes.size()), at); rc != SQLITE_OK)
            raiseRead(rc, path);
        copy.append(bytes);
    }
    copy.close();
}

} // namespace

void SnapshotDatabase(const QString& path, const QString& target) {
    const QString file = detail::resolvePath(path);
    if (QFileInfo(file).isSymLink()) detail::raiseDatabaseLink(file);
    const detail::Handle handle(file, SQLITE_OPEN_READWRITE);
    if (!handle.ok()) raiseRead(sqlite3_extended_errcode(handle.db()), file);
    sqlite3_busy_timeout(handle.db(), detail::Connection::busyTimeout());
    // The read lock, taken by the first read and held to the end of the transaction, which the handle's
    // closing ends: a value of the header, which reads no more of the file.
    if (const int rc = handle.exec(QStringLiteral("BEGIN")); rc != SQLITE_OK) raiseRead(rc, file);
    const detail::Statement header(handle, QStringLiteral("PRAGMA user_version"));
    const int rc = header ? header.step() : sqlite3_extended_errcode(handle.db());
    if (rc != SQLITE_ROW) raiseRead(rc, file);
    copyThrough(handle, file, target);
}

} // namespace dao
