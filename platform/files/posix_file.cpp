#include "posix_file.h"

#include "file_error.h"
#include "file_steps.h"
#include "lock_table.h"
#include "shared_access.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

constexpr int PermissionDenied = 70;

int openFlags(PosixFile::Mode mode) {
    switch (mode) {
    case PosixFile::Mode::Read:
        return O_RDONLY;
    case PosixFile::Mode::ReadOwn:
        return O_RDONLY | O_NOFOLLOW;
    case PosixFile::Mode::Update:
        return O_RDWR | O_CREAT | O_NOFOLLOW;
    case PosixFile::Mode::Replace:
        return O_WRONLY | O_CREAT | O_TRUNC;
    case PosixFile::Mode::Append:
        return O_WRONLY | O_CREAT | O_APPEND;
    case PosixFile::Mode::Shared:
        return O_RDWR | O_CREAT | O_NOFOLLOW;
    }
    return O_RDONLY;
}

bool isFifo(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Opened without waiting: a named pipe in place of a file would hold an open or a read for good. A regular
// file ignores the flag; anything else is refused before it is read.
int openDescriptor(const QString& path, int flags) {
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do fd = ::open(name.constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

[[noreturn]] void raiseOpenError(int error, const QString& path, int flags) {
    // Refused by O_NOFOLLOW: the name is a symbolic link.
    if (error == ELOOP && (flags & O_NOFOLLOW)) raiseSymbolicLink(path);
    // A folder opened for writing, a named pipe opened for writing with no reader.
    if (error == EISDIR || (error == ENXIO && isFifo(path))) raiseNotAFile(path);
    if (flags & (O_WRONLY | O_RDWR)) raiseWriteError(error, path);
    raiseReadError(error, path);
}

// Opens a file that the flags may create, or that exists. One that is made takes what its folder gives its
// users (shareAsFolder); one that exists is opened without being created, as a folder with the sticky bit may
// keep one user from creating another's file, and a lock file of ours that is narrower than its folder is
// widened to it. A link to nothing, opened without O_NOFOLLOW, makes its file wherever it points, as it did.
int openCreating(const QString& path, int flags, bool widen) {
    for (;;) {
        const int existing = openDescriptor(path, flags & ~O_CREAT);
        if (existing >= 0) {
            if (widen) widenToFolder(existing, path);
            return existing;
        }
        if (errno != ENOENT) return existing;
        const int made = openDescriptor(path, flags | O_EXCL);
        if (made >= 0) {
            shareAsFolder(made, QFileInfo(path).absolutePath());
            return made;
        }
        if (errno != EEXIST) return made;
        const bool dangling = QFileInfo(path).isSymLink() && !QFileInfo::exists(path);
        if (dangling && !(flags & O_NOFOLLOW)) return openDescriptor(path, flags);
        // Made by another program meanwhile: opened as it stands.
    }
}

// The name createBeside gives: the file's own name hidden, then a random part of a fixed length, so that
// removeAbandoned knows its temporaries and nothing else.
QString temporaryBeside(const QFileInfo& info) {
    const QString random =
        QString::number(QRandomGenerator::global()->generate64(), 36).rightJustified(13, u'0');
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.' + random;
}

// ".<name>.<13 of 0-9 a-z>"; checked by hand, as a pattern would be compiled at every start.
bool isTemporaryName(QStringView name) {
    constexpr qsizetype kRandom = 13;
    if (name.size() < kRandom + 3 || !name.startsWith(u'.') || name[name.size() - kRandom - 1] != u'.')
        return false;
    const QStringView random = name.last(kRandom);
    return std::all_of(random.begin(), random.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); });
}

// The database engine's own files beside a database built in a temporary: the temporary's name, empty for
// another name.
QStringView temporaryOfCompanion(QStringView name) {
    for (const QStringView suffix : kDatabaseCompanions)
        if (name.endsWith(suffix)) {
            const QStringView temporary = name.chopped(suffix.size());
            return isTemporaryName(temporary) ? temporary : QStringView();
        }
    return {};
}

int lockDescriptor(int fd, int how) {
    int result;
    do result = ::flock(fd, how);
    while (result != 0 && errno == EINTR);
    return result;
}

bool isLinked(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && info.st_nlink > 0;
}

// Removes a temporary that no writer holds: each holds its own locked from its creation until it has put it
// in place or removed it. A file system without locks keeps its temporaries, as nothing tells who holds them.
bool removeIfAbandoned(const QString& path) {
    const int fd = openDescriptor(path, O_RDONLY | O_NOFOLLOW);
    if (fd < 0) return false;
    bool removed = false;
    if (lockDescriptor(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::lstat(QFile::encodeName(path).constData(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            try {
                removed = removeFile(path);
            } catch (const rt::Error& error) {
                // Another user's, in a folder where only a file's owner may remove it: theirs to clear, and
                // in nobody's way under its name of its own.
                if (error.number() != PermissionDenied) throw;
            }
        }
    }
    ::close(fd);
    return removed;
}

struct LockWaitLimits {
    std::atomic<qint64> folderWork{std::chrono::milliseconds(std::chrono::minutes(2)).count()};
    std::atomic<qint64> save{std::chrono::milliseconds(std::chrono::seconds(10)).count()};
};

LockWaitLimits& limits() {
    static LockWaitLimits held;
    return held;
}

// Who holds the lock of the open file, as the user is told: the program and its user when a process of this
// machine holds it, another program (perhaps of another machine) otherwise.
QString holderOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0)
        for (const KernelLock& lock : kernelLocksOn(info.st_dev, info.st_ino)) {
            if (lock.kind != KernelLock::Kind::WholeFile || lock.pid <= 0 || lock.pid == ::getpid()) continue;
            const QString account = accountOf(lock.pid);
            if (account.isEmpty()) continue;
            return QStringLiteral("el programa %1 (proceso %2) del usuario %3")
                .arg(programOf(lock.pid))
                .arg(lock.pid)
                .arg(account);
        }
    return QStringLiteral("otro programa, de este equipo o de otro que comparte la carpeta,");
}

[[noreturn]] void raiseHeldTooLong(int fd, const QString& path, std::chrono::milliseconds limit) {
    const qint64 seconds = std::max<qint64>(1, limit.count() / 1000);
    const QString time = seconds % 60 == 0 ? QStringLiteral("%1 minuto%2").arg(seconds / 60).arg(seconds == 60 ? "" : "s")
                                           : QStringLiteral("%1 segundo%2").arg(seconds).arg(seconds == 1 ? "" : "s");
    throw LockHeld(PermissionDenied,
                     rt::errorText(PermissionDenied) +
                         QStringLiteral(": el fichero %1 lo tiene tomado %2 desde hace más de %3, más "
                                        "de lo que dura cualquier paso de este programa, y no se ha hecho nada. "
                                        "Cierre ese programa, o pida a su usuario que lo cierre, y vuelva a "
                                        "intentarlo.")
                             .arg(QDir::toNativeSeparators(path), holderOf(fd), time));
}

} // namespace

std::chrono::milliseconds lockWaitLimit(LockWait wait) {
    return std::chrono::milliseconds(wait == LockWait::FolderWork ? limits().folderWork.load()
                                                                  : limits().save.load());
}

void setLockWaitLimits(std::optional<std::pair<std::chrono::milliseconds, std::chrono::milliseconds>> set) {
    const LockWaitLimits program;
    limits().folderWork = set ? set->first.count() : program.folderWork.load();
    limits().save = set ? set->second.count() : program.save.load();
}

PosixFile::PosixFile(const QString& path, Mode mode) : path_(path) {
    const int flags = openFlags(mode);
    fd_ = (flags & O_CREAT) ? openCreating(path, flags, mode == Mode::Shared) : openDescriptor(path, flags);
    if (fd_ < 0) raiseOpenError(errno, path, flags);
    refuseOtherThanFile();
}

std::optional<PosixFile> PosixFile::openIfPresent(const QString& path) {
    const int fd = openDescriptor(path, O_RDONLY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT && parentFolderExists(path)) return std::nullopt;
        raiseReadError(error, path);
    }
    PosixFile file(fd, path);
    file.refuseOtherThanFile();
    return file;
}

PosixFile PosixFile::createBeside(const QString& path) {
    const QFileInfo info(path);
    for (;;) {
        const QString name = temporaryBeside(info);
        const int fd = openDescriptor(name, O_RDWR | O_CREAT | O_EXCL);
        if (fd < 0) {
            if (errno != EEXIST) raiseFolderWriteError(errno, path);
            continue;
        }
        // Locked at once and kept locked, so that removeAbandoned leaves it; one that a removal took between
        // its creation and its lock is given up for another, without waiting for the removal to let it go.
        const int locked = lockDescriptor(fd, LOCK_EX | LOCK_NB);
        if (locked != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        if (locked != 0 && errno != ENOLCK && errno != EOPNOTSUPP) {
            const int error = errno;
            ::close(fd);
            ::unlink(QFile::encodeName(name).constData());
            raiseFileError(error, path);
        }
        if (!isLinked(fd)) {
            ::close(fd);
            continue;
        }
        shareAsFolder(fd, info.absolutePath());
        PosixFile file(fd, name);
        file.temporary_ = true;
        file.refuseOtherThanFile();
        return file;
    }
}

QString PosixFile::freeNameBeside(const QString& path) {
    const QFileInfo info(path);
    for (;;) {
        const QString name = temporaryBeside(info);
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
    }
}

QStringList PosixFile::removeAbandoned(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    QStringList removed;
    for (const QString& name : names)
        if (isTemporaryName(name) && removeIfAbandoned(dir.filePath(name))) removed << name;
    // A journal is its temporary's: it goes once the temporary has gone.
    for (const QString& name : names) {
        const QStringView temporary = temporaryOfCompanion(name);
        if (!temporary.isEmpty() && !QFileInfo::exists(dir.filePath(temporary.toString())) &&
            removeFile(dir.filePath(name)))
            removed << name;
    }
    return removed;
}

// A folder opens for reading like a file, a device or a named pipe too; the original could open none of them.
void PosixFile::refuseOtherThanFile() {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) raiseFileError(errno, path_);
    if (!S_ISREG(info.st_mode)) {
        close();
        raiseNotAFile(path_);
    }
    // Reads and writes of a regular file wait as they always do.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) raiseFileError(errno, path_);
}

PosixFile::PosixFile(PosixFile&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), temporary_(other.temporary_) {
    other.fd_ = -1;
    other.temporary_ = false;
}

PosixFile::~PosixFile() {
    if (fd_ >= 0) ::close(fd_);
    if (temporary_) {
        const QByteArray name = QFile::encodeName(path_);
        if (fileStepAllowed(FileStep::Unlink, name.constData())) ::unlink(name.constData());
    }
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

void PosixFile::lock(LockWait wait) {
    const std::chrono::milliseconds limit = lockWaitLimit(wait);
    QElapsedTimer waited;
    waited.start();
    for (int pause = 1;; pause = std::min(2 * pause, 50)) {
        if (tryLock()) return;
        if (waited.elapsed() >= limit.count()) raiseHeldTooLong(fd_, path_, limit);
        QThread::msleep(pause);
    }
}

bool PosixFile::tryLock() {
    if (lockDescriptor(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    if (errno != ENOLCK && errno != EOPNOTSUPP) raiseFileError(errno, path_);
    return true;
}

bool PosixFile::tryHold(Hold hold) {
    if (lockDescriptor(fd_, (hold == Hold::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    raiseFileError(errno, path_);
}

bool PosixFile::isAt(const QString& path) const {
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_, &held) != 0) raiseFileError(errno, path_);
    if (::lstat(QFile::encodeName(path).constData(), &named) != 0) return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

PosixFile::Identity PosixFile::identity() const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) raiseFileError(errno, path_);
    return {quint64(info.st_dev), quint64(info.st_ino), uint(info.st_uid), quint64(info.st_nlink)};
}

void PosixFile::takeAccessOf(const PosixFile& other) {
    struct stat info {};
    if (::fstat(other.fd_, &info) != 0) raiseFileError(errno, other.path_);
    // Never writing for others, which an earlier version may have given; the group's bits only with the
    // group, which only a member may give.
    if (!giveAccess(fd_, info.st_mode & 07777 & ~mode_t(S_IWOTH), info.st_gid)) raiseFileError(errno, path_);
}

void PosixFile::shareAs(const QString& folder) {
    shareAsFolder(fd_, folder);
}

void PosixFile::flush() {
    syncDescriptor(fd_, path_);
}

void PosixFile::replace(const QString& path) {
    flush();
    renameReplacing(path_, path);
    placed(path);
}

bool PosixFile::placeAt(const QString& path) {
    if (fd_ >= 0) flush();
    if (!renameIfFree(path_, path)) return false;
    placed(path);
    return true;
}

void PosixFile::placed(const QString& path) {
    path_ = path;
    temporary_ = false;
    syncFolderOf(path);
}

void PosixFile::close() {
    if (fd_ < 0) return;
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0 && errno != EINTR) raiseFileError(errno, path_);
}

} // namespace files
