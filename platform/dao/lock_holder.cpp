#include "lock_holder.h"

#include "platform/files/lock_table.h"

#include <QFile>
#include <QSysInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace dao::detail {
namespace {

// The bytes SQLite locks in a database file: the pending byte, the reserved byte that a writer holds, and
// the range of the readers.
constexpr qint64 LockFirst = 0x40000000;
constexpr qint64 ReservedByte = LockFirst + 1;
constexpr qint64 LockLast = LockFirst + 511;

} // namespace

std::optional<LockHolder> lockHolder(const QString& path) {
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0) return std::nullopt;
    // Read from the kernel's table rather than asked of the file: a descriptor of the file opened and closed
    // here would let go of the locks this process's own connection holds on it.
    std::optional<qint64> writer, reader;
    for (const files::KernelLock& lock : files::kernelLocksOn(file.st_dev, file.st_ino)) {
        const qint64 end = lock.end < 0 ? LockLast : lock.end;
        if (lock.kind != files::KernelLock::Kind::Range || lock.pid <= 0 || lock.pid == ::getpid() ||
            end < LockFirst || lock.start > LockLast)
            continue;
        if (lock.write && lock.start <= ReservedByte && end >= ReservedByte)
            writer = lock.pid;
        else if (!reader)
            reader = lock.pid;
    }
    const std::optional<qint64> holder = writer ? writer : reader;
    if (!holder) return std::nullopt;
    const QString user = files::accountOf(*holder);
    if (user.isEmpty()) return std::nullopt;
    return LockHolder{user, QSysInfo::machineHostName()};
}

rt::Error lockedError(const QString& path) {
    if (const auto holder = lockHolder(path))
        return rt::Error(3260, rt::errorText(3260, {holder->user, holder->machine}));
    return rt::Error(3260, QStringLiteral("No se pudo actualizar; bloqueado actualmente por otro usuario."));
}

} // namespace dao::detail
