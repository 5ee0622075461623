#pragma once

#include <QList>
#include <QString>

namespace sys {

// A process that is still running, as the user is told of it: its number and its command's name.
struct RunningProcess {
    qint64 pid = 0;
    QString name;
};

// The processes that descend from `pid` and have not ended, each after its parent. A process that has ended
// but that nobody has reaped yet (a zombie) counts as ended. Only the processes this user may see are found.
QList<RunningProcess> runningDescendantsOf(qint64 pid);

} // namespace sys
