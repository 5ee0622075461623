#include "posix_file.h"

#include "file_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

int openFlags(PosixFile::Mode mode) {
    switch (mode) {
    case PosixFile::Mode::Read:
        return O_RDONLY;
    case PosixFile::Mode::Update:
        return O_RDWR | O_CREAT | O_NOFOLLOW;
    case PosixFile::Mode::Replace:
        return O_WRONLY | O_CREAT | O_TRUNC;
    case PosixFile::Mode::Append:
        return O_WRONLY | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

int openDescriptor(const QString& path, int flags) {
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do fd = ::open(name.constData(), flags | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

[[noreturn]] void raiseOpenError(int error, const QString& path, int flags) {
    // Refused by O_NOFOLLOW: the name is a symbolic link.
    if (error == ELOOP && (flags & O_NOFOLLOW)) raiseSymbolicLink(path);
    raiseFileError(error, path);
}

// Makes the folder's entries durable, the change of a name among them included.
void syncFolder(const QString& path) {
    const int fd = openDescriptor(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) raiseFileError(errno, path);
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    if (!synced) raiseFileError(error, path);
}

} // namespace

PosixFile::PosixFile(const QString& path, Mode mode) : path_(path) {
    const int flags = openFlags(mode);
    fd_ = openDescriptor(path, flags);
    if (fd_ < 0) raiseOpenError(errno, path, flags);
    refuseFolder();
}

std::optional<PosixFile> PosixFile::openIfPresent(const QString& path) {
    const int fd = openDescriptor(path, O_RDONLY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT && parentFolderExists(path)) return std::nullopt;
        raiseFileError(error, path);
    }
    PosixFile file(fd, path);
    file.refuseFolder();
    return file;
}

PosixFile PosixFile::createBeside(const QString& path) {
    const QFileInfo info(path);
    for (;;) {
        const QString name = info.absolutePath() + QStringLiteral("/.") + info.fileName() + '.' +
                             QString::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = openDescriptor(name, O_RDWR | O_CREAT | O_EXCL);
        if (fd >= 0) {
            PosixFile file(fd, name);
            file.temporary_ = true;
            return file;
        }
        if (errno != EEXIST) raiseFileError(errno, path);
    }
}

// A folder opens for reading like a file; the original could not open one at all.
void PosixFile::refuseFolder() {
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISDIR(info.st_mode)) return;
    close();
    raiseFileError(EISDIR, path_);
}

PosixFile::PosixFile(PosixFile&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), temporary_(other.temporary_) {
    other.fd_ = -1;
    other.temporary_ = false;
}

PosixFile::~PosixFile() {
    if (fd_ >= 0) ::close(fd_);
    if (temporary_) ::unlink(QFile::encodeName(path_).constData());
}

qint64 PosixFile::size() const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) raiseFileError(errno, path_);
    return info.st_size;
}

QByteArray PosixFile::readAt(qint64 offset, qint64 length) const {
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd_, bytes.data() + done, length - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raiseFileError(errno, path_);
        if (n == 0) break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

void PosixFile::writeAt(qint64 offset, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_, bytes.constData() + done, bytes.size() - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raiseFileError(errno, path_);
        done += n;
    }
}

void PosixFile::append(const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raiseFileError(errno, path_);
        done += n;
    }
}

void PosixFile::lock() {
    int result;
    do result = ::flock(fd_, LOCK_EX);
    while (result != 0 && errno == EINTR);
    // A network file system without a lock service still saves, one writer at a time being the caller's care.
    if (result != 0 && errno != ENOLCK && errno != EOPNOTSUPP) raiseFileError(errno, path_);
}

bool PosixFile::isAt(const QString& path) const {
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_, &held) != 0) raiseFileError(errno, path_);
    if (::lstat(QFile::encodeName(path).constData(), &named) != 0) return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void PosixFile::takeAccessOf(const PosixFile& other) {
    struct stat info {};
    if (::fstat(other.fd_, &info) != 0) raiseFileError(errno, other.path_);
    if (::fchmod(fd_, info.st_mode & 07777) != 0) raiseFileError(errno, path_);
    // Only a member of the group may give it; a file of a shared folder keeps its group where it can.
    [[maybe_unused]] const int regrouped = ::fchown(fd_, static_cast<uid_t>(-1), info.st_gid);
}

void PosixFile::replace(const QString& path) {
    if (::fsync(fd_) != 0) raiseFileError(errno, path_);
    if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(path).constData()) != 0)
        raiseFileError(errno, path);
    placed(path);
}

bool PosixFile::placeAt(const QString& path) {
    const QByteArray source = QFile::encodeName(path_), target = QFile::encodeName(path);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST) return false;
        // A file system that cannot refuse to replace (some network ones): the name is checked just before.
        if (errno != EINVAL) raiseFileError(errno, path);
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) return false;
        if (::rename(source.constData(), target.constData()) != 0) raiseFileError(errno, path);
    }
    placed(path);
    return true;
}

void PosixFile::placed(const QString& path) {
    path_ = path;
    temporary_ = false;
    syncFolder(path);
}

void PosixFile::close() {
    if (fd_ < 0) return;
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0 && errno != EINTR) raiseFileError(errno, path_);
}

} // namespace files
