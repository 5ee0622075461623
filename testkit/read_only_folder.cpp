/*
 * Takes the write permissions off a tree, remembering what they were, and proves by a real attempt
 * that writing is now refused. Where the thread can change identity, the program folder is first
 * handed to an unprivileged user and the attempt is made as that user. The destructor and the
 * failing paths of the constructor undo it all through the same restore().
 */
#include "read_only_folder.h"

#include "acting_user.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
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
    // Links are listed but not followed into, and the list is complete before a caller changes a
    // permission or an owner. For a plain file it is that one path.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    return paths;
}

bool giveTree(const QString& folder, uid_t user, gid_t group) {
    bool given = true;
    // The call stands left of `&& given`, so after one failure the rest of the tree is still
    // handed over.
    for (const QString& path : treeOf(folder))
        given = ::lchown(QFile::encodeName(path).constData(), user, group) == 0 && given;
    return given;
}

// Whether the file can be written, or a file made in the folder, now.
bool writable(const QString& path) {
    if (!QFileInfo(path).isDir()) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
        // Only these three errors count as a refusal; another, such as a missing file, answers
        // true and so makes the constructor throw.
        if (fd < 0) return errno != EACCES && errno != EROFS && errno != EPERM;
        ::close(fd);
        return true;
    }
    const QByteArray probe = QFile::encodeName(path + "/.read-only-probe");
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno != EACCES && errno != EROFS && errno != EPERM;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const TempProgramFolder& program, const QString& relativePath)
    : program_(program.programFolder()) {
    const QString target = program.path(relativePath);
    for (const QString& path : treeOf(target)) {
        const QFileInfo info(path);
        // Setting permissions through a link would change the file it leads to, which may lie
        // outside the folder.
        if (info.isSymLink()) continue;
        permissions_.emplace_back(path, QFile::permissions(path));
        QFile::setPermissions(path, QFile::permissions(path) & ~kWrite);
    }
    if (ActingUser::possible()) {
        const auto [user, group] = unprivilegedUser();
        // Set before the tree is given, so that restore() also takes back one given only in part.
        asAnotherUser_ = true;
        if (!giveTree(program_, user, group)) {
            // A constructor that throws gets no destructor call, so it has to undo its own work
            // here.
            restore();
            throw std::runtime_error("cannot give the program folder to an unprivileged user");
        }
        actingUser_.emplace(user, group);
    }
    if (writable(target)) {
        restore();
        throw std::runtime_error("the folder is still writable: " + target.toStdString());
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    restore();
}

void ReadOnlyFolder::restore() {
    if (asAnotherUser_) {
        // The thread's own identity must return first: the unprivileged user could not give the
        // files back.
        actingUser_.reset();
        giveTree(program_, ::geteuid(), ::getegid());
        asAnotherUser_ = false;
    }
    for (const auto& [path, permissions] : permissions_) QFile::setPermissions(path, permissions);
    permissions_.clear();
}

} // namespace testkit
