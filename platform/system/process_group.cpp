/*
 * Reads /proc to find processes that still run, either by their group or by an entry in their
 * environment. Both searches walk the numbered directories and take state and group from each stat
 * file. Processes may end during the walk, so one whose stat can't be read is passed over.
 */
#include "platform/system/process_group.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/types.h>

namespace sys {
namespace {

// What /proc/<pid>/stat tells of a process: "pid (name) state ppid pgrp ...", the name in brackets may
// hold blanks and brackets of its own.
struct Stat {
    char state = '?';
    qint64 group = 0;
};

std::optional<Stat> statOf(const QString& pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray line = file.readAll();
    // The last bracket ends the name, whatever it contains: "12 (a) b) S 1 12" leaves "S 1 12",
    // with the state first and the group third.
    const qsizetype name = line.lastIndexOf(')');
    if (name < 0) return std::nullopt;
    const QList<QByteArray> fields = line.mid(name + 2).split(' ');
    if (fields.size() < 3 || fields[0].isEmpty()) return std::nullopt;
    return Stat{fields[0].at(0), fields[2].toLongLong()};
}

bool ended(const Stat& stat) {
    return stat.state == 'Z' || stat.state == 'X';
}

QStringList processNumbers() {
    QStringList numbers;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        entry.toLongLong(&number);
        if (number) numbers << entry;
    }
    return numbers;
}

} // namespace

bool processGroupLives(qint64 group, bool lookAtMembers) {
    // Signal 0 delivers nothing and only tests for existence; a negative number addresses the
    // group. Any error other than ESRCH, such as lack of permission, doesn't prove the group gone.
    if (::kill(-static_cast<pid_t>(group), 0) != 0 && errno == ESRCH) return false;
    // Without the process list to look at, the group's existence is all there is to go by.
    if (!lookAtMembers || !QFile::exists(QStringLiteral("/proc/self/stat"))) return true;
    for (const QString& pid : processNumbers()) {
        const std::optional<Stat> stat = statOf(pid);
        if (stat && stat->group == group && !ended(*stat)) return true;
    }
    return false;
}

QList<RunningProcess> markedProcessesOutside(const QByteArray& entry, qint64 group) {
    QList<RunningProcess> found;
    for (const QString& pid : processNumbers()) {
        const std::optional<Stat> stat = statOf(pid);
        if (!stat || stat->group == group || ended(*stat)) continue;
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environment.open(QIODevice::ReadOnly)) continue;
        // Entries are separated by NUL and compared whole, so "A=1" does not match "A=12".
        if (!environment.readAll().split('\0').contains(entry)) continue;
        QFile name(QStringLiteral("/proc/%1/comm").arg(pid));
        // The process may have ended by now; it is then still listed, with an empty name.
        found.append({pid.toLongLong(), name.open(QIODevice::ReadOnly)
                                            ? QString::fromLocal8Bit(name.readAll().trimmed())
                                            : QString()});
    }
    return found;
}

} // namespace sys
