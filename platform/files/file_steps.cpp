#include "file_steps.h"

#include "file_error.h"
#include "shared_access.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace files {
namespace {

std::atomic<FileStepWatcher> watcher{nullptr};

// Asks the watcher; a refused step fails as an I/O error.
void allow(FileStep step, const QByteArray& path) {
    if (!fileStepAllowed(step, path.constData())) raiseFileError(EIO, QFile::decodeName(path));
}

// A folder opened without following a link, closed when it goes; negative, with errno, when it failed.
struct OpenFolder {
    int fd;
    OpenFolder(int parent, const char* name) {
        do fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
    }
    ~OpenFolder() {
        if (fd >= 0) ::close(fd);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
};

// The names in the open folder, read before any goes.
std::vector<QByteArray> namesIn(int folder, const QByteArray& path) {
    const int own = ::dup(folder);
    DIR* dir = own < 0 ? nullptr : ::fdopendir(own);
    if (!dir) {
        const int error = errno;
        if (own >= 0) ::close(own);
        raiseFileError(error, QFile::decodeName(path));
    }
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// Removes what the open folder holds. A folder inside is opened without following a link; what is no
// folder when opened (a link, also one put in a folder's place meanwhile) is unlinked as it is.
void emptyFolder(int folder, const QByteArray& path) {
    for (const QByteArray& name : namesIn(folder, path)) {
        const QByteArray entry = path + '/' + name;
        bool isFolder = false;
        {
            const OpenFolder inner(folder, name.constData());
            if (inner.fd >= 0) {
                isFolder = true;
                emptyFolder(inner.fd, entry);
            } else if (errno != ENOTDIR && errno != ELOOP && errno != ENOENT) {
                raiseFileError(errno, QFile::decodeName(entry));
            }
        }
        allow(FileStep::Unlink, entry);
        if (::unlinkat(folder, name.constData(), isFolder ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
            raiseFolderWriteError(errno, QFile::decodeName(entry));
    }
}

// A change of name refused: in a folder with the sticky bit it is another user's file that refuses it, the
// one moved or the one replaced, and that one is named.
[[noreturn]] void raiseRenameError(int error, const QString& from, const QString& to) {
    raiseFolderWriteError(error, !otherOwnerOf(from).isEmpty() && otherOwnerOf(to).isEmpty() ? from : to);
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

bool nameTaken(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

void renameReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    allow(FileStep::Rename, source);
    if (::rename(source.constData(), target.constData()) != 0) raiseRenameError(errno, from, to);
}

bool renameIfFree(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    allow(FileStep::Rename, source);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    // A file system that cannot refuse to replace (some network ones): the name is checked just before.
    if (errno != EINVAL) raiseRenameError(errno, from, to);
    if (nameTaken(to)) return false;
    if (::rename(source.constData(), target.constData()) != 0) raiseRenameError(errno, from, to);
    return true;
}

bool removeFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    allow(FileStep::Unlink, name);
    if (::unlink(name.constData()) == 0) return true;
    if (errno == ENOENT) return false;
    raiseFolderWriteError(errno, path);
}

bool removeFolder(const QString& path) {
    QString named = path;
    while (named.size() > 1 && named.endsWith(u'/')) named.chop(1);
    const QByteArray name = QFile::encodeName(named);
    {
        const OpenFolder folder(AT_FDCWD, name.constData());
        if (folder.fd < 0) {
            if (errno == ENOENT) return false;
            if (errno == ENOTDIR || errno == ELOOP) return removeFile(named);
            raiseFileError(errno, named);
        }
        emptyFolder(folder.fd, name);
    }
    allow(FileStep::Unlink, name);
    if (::rmdir(name.constData()) != 0) raiseFolderWriteError(errno, named);
    return true;
}

} // namespace files
