#include "shared_access.h"

#include "file_error.h"
#include "lock_table.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

constexpr mode_t kFileBits = 0666;
constexpr mode_t kFolderBits = 07777;

bool statOf(const QString& path, struct stat& info) {
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

QString parentOf(const QString& path) {
    QString named = path;
    while (named.size() > 1 && named.endsWith(u'/')) named.chop(1);
    return QFileInfo(named).absolutePath();
}

// The user the system checks our file access as: the effective one, or the one a thread acts as.
uid_t fileSystemUser() {
    // An id the system refuses changes nothing and answers the current one.
    return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
}

// The group first: a mode with the setgid bit is kept only on a folder of one of our groups.
void giveAccess(int fd, mode_t mode, gid_t group) {
    [[maybe_unused]] const int regrouped = ::fchown(fd, static_cast<uid_t>(-1), group);
    [[maybe_unused]] const int moded = ::fchmod(fd, mode);
}

} // namespace

void shareAsFolder(int fd, const QString& folder) {
    struct stat info {};
    if (statOf(folder, info)) giveAccess(fd, info.st_mode & kFileBits, info.st_gid);
}

void widenToFolder(int fd, const QString& path) {
    struct stat folder {};
    struct stat file {};
    if (!statOf(QFileInfo(path).absolutePath(), folder) || ::fstat(fd, &file) != 0) return;
    if (file.st_uid != fileSystemUser()) return;
    const mode_t wide = (file.st_mode | (folder.st_mode & kFileBits)) & kFolderBits;
    if (wide != (file.st_mode & kFolderBits) || file.st_gid != folder.st_gid)
        giveAccess(fd, wide, folder.st_gid);
}

void widenWrittenFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    widenToFolder(fd, path);
    ::close(fd);
}

bool makeSharedFolder(const QString& path) {
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0) {
        if (errno == EEXIST) return false;
        raiseFolderWriteError(errno, path);
    }
    shareAsParent(path);
    return true;
}

void shareAsParent(const QString& path) {
    struct stat parent {};
    if (!statOf(parentOf(path), parent)) return;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    giveAccess(fd, parent.st_mode & kFolderBits, parent.st_gid);
    ::close(fd);
}

QString otherOwnerOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || info.st_uid == fileSystemUser())
        return {};
    return accountName(info.st_uid);
}

} // namespace files
