#include "read_only_folder.h"

#include <QDirIterator>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/fsuid.h>
#include <unistd.h>

namespace testkit {
namespace {

// The user's bit as well, which Qt gives the owner's meaning when it sets them.
constexpr QFileDevice::Permissions kWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

std::pair<uid_t, gid_t> unprivilegedUser() {
    if (const passwd* nobody = ::getpwnam("nobody")) return {nobody->pw_uid, nobody->pw_gid};
    return {65534, 65534};
}

// The folder and all it holds, the folder first; links as links.
QStringList treeOf(const QString& folder) {
    QStringList paths{folder};
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    return paths;
}

bool giveTree(const QString& folder, uid_t user, gid_t group) {
    bool given = true;
    for (const QString& path : treeOf(folder))
        given = ::lchown(QFile::encodeName(path).constData(), user, group) == 0 && given;
    return given;
}

void actAs(uid_t user, gid_t group) {
    ::setfsgid(group);
    ::setfsuid(user);
}

// Whether a file can be made in the folder now.
bool writable(const QString& folder) {
    const QByteArray probe = QFile::encodeName(folder + "/.read-only-probe");
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno != EACCES && errno != EROFS && errno != EPERM;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const TempProgramFolder& program, const QString& relativeFolder)
    : program_(program.programFolder()) {
    const QString folder = program.path(relativeFolder);
    for (const QString& path : treeOf(folder)) {
        const QFileInfo info(path);
        if (info.isSymLink()) continue;
        permissions_.emplace_back(path, QFile::permissions(path));
        QFile::setPermissions(path, QFile::permissions(path) & ~kWrite);
    }
    if (::geteuid() == 0) {
        const auto [user, group] = unprivilegedUser();
        asAnotherUser_ = true;
        if (!giveTree(program_, user, group)) {
            restore();
            throw std::runtime_error("cannot give the program folder to an unprivileged user");
        }
        actAs(user, group);
    }
    if (writable(folder)) {
        restore();
        throw std::runtime_error("the folder is still writable: " + folder.toStdString());
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    restore();
}

void ReadOnlyFolder::restore() {
    if (asAnotherUser_) {
        actAs(0, 0);
        giveTree(program_, ::geteuid(), ::getegid());
        asAnotherUser_ = false;
    }
    for (const auto& [path, permissions] : permissions_) QFile::setPermissions(path, permissions);
    permissions_.clear();
}

} // namespace testkit
