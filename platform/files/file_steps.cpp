#include "file_steps.h"

#include "file_error.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace files {
namespace {

std::atomic<FileStepWatcher> watcher{nullptr};

// Asks the watcher; a refused step fails as an I/O error.
void allow(FileStep step, const QByteArray& path) {
    if (!fileStepAllowed(step, path.constData())) raiseFileError(EIO, QFile::decodeName(path));
}

} // namespace

void setFileStepWatcher(FileStepWatcher w) {
    watcher.store(w);
}

bool fileStepAllowed(FileStep step, const char* path) {
    const FileStepWatcher w = watcher.load(std::memory_order_relaxed);
    return !w || w(step, path);
}

void syncDescriptor(int descriptor, const QString& path) {
    allow(FileStep::Sync, QFile::encodeName(path));
    if (::fsync(descriptor) != 0) raiseFileError(errno, path);
}

void syncFolderOf(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    allow(FileStep::Sync, folder);
    int fd;
    do fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) raiseFileError(errno, path);
    // Some file systems cannot flush a folder (EINVAL): their entries are as durable as they get.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    if (!synced) raiseFileError(error, path);
}

void renameReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    allow(FileStep::Rename, source);
    if (::rename(source.constData(), target.constData()) != 0) raiseFileError(errno, to);
}

bool renameIfFree(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    allow(FileStep::Rename, source);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    // A file system that cannot refuse to replace (some network ones): the name is checked just before.
    if (errno != EINVAL) raiseFileError(errno, to);
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) return false;
    if (::rename(source.constData(), target.constData()) != 0) raiseFileError(errno, to);
    return true;
}

bool removeFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    allow(FileStep::Unlink, name);
    if (::unlink(name.constData()) == 0) return true;
    if (errno == ENOENT) return false;
    raiseFileError(errno, path);
}

} // namespace files
