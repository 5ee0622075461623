#include "lock_holder.h"

#include <QFile>
#include <QSysInfo>
#include <QTextStream>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace dao::detail {
namespace {

// The bytes SQLite locks in a database file: the pending byte, the reserved byte that a writer holds, and
// the range of the readers.
constexpr qint64 LockFirst = 0x40000000;
constexpr qint64 ReservedByte = LockFirst + 1;
constexpr qint64 LockLast = LockFirst + 511;

QString userOf(qint64 pid) {
    struct stat info {};
    if (::stat(QByteArray("/proc/" + QByteArray::number(pid)).constData(), &info) != 0) return {};
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? size : 4096, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(info.st_uid, &entry, buffer.data(), std::size_t(buffer.size()), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(info.st_uid);
}

} // namespace

std::optional<LockHolder> lockHolder(const QString& path) {
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0) return std::nullopt;
    // Read from the kernel's table rather than asked of the file: a descriptor of the file opened and closed
    // here would let go of the locks this process's own connection holds on it.
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    // Lines such as "1: POSIX  ADVISORY  WRITE 1234 fe:00:5678 1073741825 1073741825"; a waiter's line
    // has "->" after its number.
    const QString device = QStringLiteral("%1:%2:%3")
                               .arg(major(file.st_dev), 2, 16, QChar('0'))
                               .arg(minor(file.st_dev), 2, 16, QChar('0'))
                               .arg(file.st_ino);
    std::optional<qint64> writer, reader;
    QTextStream lines(&table);
    for (QString line = lines.readLine(); !line.isNull(); line = lines.readLine()) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        if (f.size() < 8 || f[1] != QLatin1String("POSIX") || f[5].compare(device, Qt::CaseInsensitive) != 0)
            continue;
        const qint64 pid = f[4].toLongLong();
        const qint64 start = f[6].toLongLong();
        const qint64 end = f[7] == QLatin1String("EOF") ? LockLast : f[7].toLongLong();
        if (pid <= 0 || pid == ::getpid() || end < LockFirst || start > LockLast) continue;
        if (f[3] == QLatin1String("WRITE") && start <= ReservedByte && end >= ReservedByte)
            writer = pid;
        else if (!reader)
            reader = pid;
    }
    const std::optional<qint64> holder = writer ? writer : reader;
    if (!holder) return std::nullopt;
    const QString user = userOf(*holder);
    if (user.isEmpty()) return std::nullopt;
    return LockHolder{user, QSysInfo::machineHostName()};
}

} // namespace dao::detail
