#include "platform/system/processes.h"

#include "platform/runtime/error.h"

#include <QProcess>
#include <csignal>
#include <sys/types.h>

namespace sys {
namespace {

constexpr int kFileNotFound = 53;

QStringList commandWith(Programa programa, const QStringList& arguments) {
    QStringList command = programCommand(programa);
    if (command.isEmpty()) rt::raise(kFileNotFound);
    return command + arguments;
}

} // namespace

qint64 ProcessTracker::start(Programa programa, const QStringList& arguments) {
    QStringList command = commandWith(programa, arguments);
    const QString program = command.takeFirst();
    qint64 pid = 0;
    if (!QProcess::startDetached(program, command, QString(), &pid)) rt::raise(kFileNotFound);
    started_.append({programa, pid});
    return pid;
}

int ProcessTracker::run(Programa programa, const QStringList& arguments) {
    QStringList command = commandWith(programa, arguments);
    const QString program = command.takeFirst();
    QProcess process;
    process.start(program, command);
    if (!process.waitForStarted()) rt::raise(kFileNotFound);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) return -1;
    return process.exitCode();
}

bool ProcessTracker::isRunning(Programa programa) const {
    // Detached processes are not our children: probing with signal 0 tells whether the pid lives.
    for (const Started& s : started_)
        if (s.programa == programa && ::kill(static_cast<pid_t>(s.pid), 0) == 0) return true;
    return false;
}

ProcessTracker& processes() {
    static ProcessTracker tracker;
    return tracker;
}

} // namespace sys
