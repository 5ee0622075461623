/*
 * Reads the kernel's tables under /proc to tell which processes hold locks on a file, and who they
 * are. The process numbers that kernelLocksOn gives are what accountOf and programOf take; each
 * call reads afresh, so a process may end in between and yield an empty text.
 */
#include "lock_table.h"

#include <QFile>
#include <QTextStream>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace files {

QList<KernelLock> kernelLocksOn(dev_t device, ino_t inode) {
    QList<KernelLock> locks;
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) return locks;
    // Lines such as "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF"; a waiter's line has "->" after its
    // number.
    const QString file = QStringLiteral("%1:%2:%3")
                             .arg(major(device), 2, 16, QChar('0'))
                             .arg(minor(device), 2, 16, QChar('0'))
                             .arg(inode);
    QTextStream lines(&table);
    for (QString line = lines.readLine(); !line.isNull(); line = lines.readLine()) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        // The split leaves the kind in f[1], the process in f[4] and the file in f[5]; a waiter's
        // arrow stands where the kind would be.
        if (f.size() < 8 || f[1] == QLatin1String("->") || f[5].compare(file, Qt::CaseInsensitive) != 0)
            continue;
        KernelLock lock;
        lock.kind = f[1] == QLatin1String("FLOCK") ? KernelLock::Kind::WholeFile : KernelLock::Kind::Range;
        lock.write = f[3] == QLatin1String("WRITE");
        // An open file description lock belongs to no one process and is listed with -1, which
        // becomes 0.
        lock.pid = std::max<qint64>(0, f[4].toLongLong());
        lock.start = f[6].toLongLong();
        lock.end = f[7] == QLatin1String("EOF") ? -1 : f[7].toLongLong();
        locks << lock;
    }
    return locks;
}

QString accountName(uid_t user) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry also returns 0, with `found` left null, so both are tested.
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(user);
}

QString accountOf(qint64 pid) {
    struct stat info {};
    // The owner of a process's folder in /proc is the user it runs as.
    if (::stat(QByteArray("/proc/" + QByteArray::number(pid)).constData(), &info) != 0) return {};
    return accountName(info.st_uid);
}

QString programOf(qint64 pid) {
    QFile name(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!name.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(name.readAll().trimmed());
}

} // namespace files
