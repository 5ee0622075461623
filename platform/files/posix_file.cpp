#include "posix_file.h"

#include "file_error.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

int openFlags(PosixFile::Mode mode) {
    switch (mode) {
    case PosixFile::Mode::Read:
        return O_RDONLY;
    case PosixFile::Mode::Update:
        return O_RDWR | O_CREAT;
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

} // namespace

PosixFile::PosixFile(const QString& path, Mode mode) : path_(path) {
    fd_ = openDescriptor(path, openFlags(mode));
    if (fd_ < 0) raiseFileError(errno, path);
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

// A folder opens for reading like a file; the original could not open one at all.
void PosixFile::refuseFolder() {
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISDIR(info.st_mode)) return;
    close();
    raiseFileError(EISDIR, path_);
}

PosixFile::PosixFile(PosixFile&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
    other.fd_ = -1;
}

PosixFile::~PosixFile() {
    if (fd_ >= 0) ::close(fd_);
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

void PosixFile::close() {
    if (fd_ < 0) return;
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0 && errno != EINTR) raiseFileError(errno, path_);
}

} // namespace files
