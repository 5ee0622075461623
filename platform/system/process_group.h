#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace sys {

// A process that is still running, as the user is told of it: its number and its command's name.
struct RunningProcess {
    qint64 pid = 0;
    QString name;
};

// Whether the process group `group` still has a member that has not ended. A member that has ended but
// that nobody has reaped yet (a zombie, adopted by a parent that does not reap) counts as ended; telling it
// takes a look at every process, which is made only when `lookAtMembers` is set, the group's mere existence
// being taken as life otherwise.
bool processGroupLives(qint64 group, bool lookAtMembers);

// The processes still running whose environment holds `entry` ("NAME=value") and that are not of the
// process group `group`: what a program started and that left its group (a session of its own). Only the
// processes this user may look into are seen.
QList<RunningProcess> markedProcessesOutside(const QByteArray& entry, qint64 group);

} // namespace sys
