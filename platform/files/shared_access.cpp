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

constexpr mode_t kFolderBits = 07777;

// What a folder gives what is made in it: its owner's reading and writing, the group's bits of the folder and
// its group, and never writing for others. A folder open to all for writing gives others nothing at all: any
// account could otherwise spoil or read another's files; one that only lets others read gives them reading.
// A folder made there keeps the setgid bit that passes the group on, not the sticky bit, which would keep the
// group's users from completing one another's work in it.
mode_t othersIn(mode_t folder, mode_t bits) {
    return (folder & S_IWOTH) ? 0 : folder & bits;
}
mode_t fileModeIn(mode_t folder) {
    return S_IRUSR | S_IWUSR | (folder & (S_IRGRP | S_IWGRP)) | othersIn(folder, S_IROTH);
}
mode_t folderModeIn(mode_t folder) {
    return S_IRWXU | (folder & (S_IRWXG | S_ISGID)) | othersIn(folder, S_IROTH | S_IXOTH);
}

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

} // namespace

// The group first: a mode with the setgid bit is kept only on a folder of one of our groups. A group the
// system does not let us give (one that is none of this user's) leaves the maker's own group on it, which the
// folder's users are not: that group gets no more than others do.
bool giveAccess(int fd, mode_t mode, gid_t group) {
    [[maybe_unused]] const int regrouped = ::fchown(fd, static_cast<uid_t>(-1), group);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_gid != group)
        mode = (mode & ~mode_t(S_IRWXG | S_ISGID)) | ((mode & S_IRWXO) << 3);
    return ::fchmod(fd, mode) == 0;
}

void shareAsFolder(int fd, const QString& folder) {
    struct stat info {};
    if (statOf(folder, info)) giveAccess(fd, fileModeIn(info.st_mode), info.st_gid);
}

void widenToFolder(int fd, const QString& path) {
    struct stat folder {};
    struct stat file {};
    if (!statOf(QFileInfo(path).absolutePath(), folder) || ::fstat(fd, &file) != 0) return;
    if (file.st_uid != fileSystemUser()) return;
    // An earlier version's grant of writing to others is taken back.
    const mode_t wide = (file.st_mode | fileModeIn(folder.st_mode)) & kFolderBits & ~mode_t(S_IWOTH);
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
    giveAccess(fd, folderModeIn(parent.st_mode), parent.st_gid);
    ::close(fd);
}

bool mayReplace(const QString& path) {
    struct stat file {};
    struct stat folder {};
    if (::lstat(QFile::encodeName(path).constData(), &file) != 0 || !statOf(parentOf(path), folder) ||
        !(folder.st_mode & S_ISVTX))
        return true;
    const uid_t user = fileSystemUser();
    return user == 0 || file.st_uid == user || folder.st_uid == user;
}

bool ofFoldersUsers(const QString& path) {
    struct stat file {};
    struct stat folder {};
    if (::lstat(QFile::encodeName(path).constData(), &file) != 0) return false;
    return file.st_uid == fileSystemUser() ||
           (statOf(parentOf(path), folder) && file.st_gid == folder.st_gid);
}

QString otherOwnerOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || info.st_uid == fileSystemUser())
        return {};
    return accountName(info.st_uid);
}

QString ownerOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return accountName(info.st_uid);
}

} // namespace files
