#include "platform/system/process_tree.h"

#include <QDir>
#include <QFile>
#include <QMultiHash>
#include <algorithm>
#include <optional>

namespace sys {
namespace {

// What /proc/<pid>/stat tells of a process: "pid (name) state ppid ...", the name in brackets may hold
// blanks and brackets of its own.
struct Stat {
    qint64 pid = 0;
    qint64 parent = 0;
    bool ended = false;
    QString name;
};

std::optional<Stat> statOf(const QString& pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // The line is short: its name is at most sixteen characters.
    constexpr qint64 Longest = 512;
    const QByteArray line = file.read(Longest);
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open) return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 2 || fields[0].isEmpty()) return std::nullopt;
    const char state = fields[0].at(0);
    return Stat{pid.toLongLong(), fields[1].toLongLong(), state == 'Z' || state == 'X',
                QString::fromLocal8Bit(line.mid(open + 1, close - open - 1))};
}

// Its children in the order they were started, as far as their numbers tell.
QList<Stat> childrenOf(const QMultiHash<qint64, Stat>& children, qint64 parent) {
    QList<Stat> found = children.values(parent);
    std::sort(found.begin(), found.end(), [](const Stat& a, const Stat& b) { return a.pid < b.pid; });
    return found;
}

} // namespace

QList<RunningProcess> runningDescendantsOf(qint64 pid) {
    QMultiHash<qint64, Stat> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        entry.toLongLong(&number);
        if (!number) continue;
        if (const std::optional<Stat> stat = statOf(entry)) children.insert(stat->parent, *stat);
    }
    QList<RunningProcess> found;
    QList<qint64> parents{pid};
    for (qsizetype next = 0; next < parents.size(); ++next)
        for (const Stat& child : childrenOf(children, parents[next])) {
            // A zombie has no children: its own went to the nearest reaper as it ended.
            if (child.ended) continue;
            found.append({child.pid, child.name});
            parents.append(child.pid);
        }
    return found;
}

} // namespace sys
