#include "platform/system/processes.h"

#include "platform/runtime/error.h"

#include <QProcess>
#include <csignal>
#include <sys/types.h>

namespace sys {
namespace {

QStringList configuredCommand(Programa programa) {
    QStringList command = programCommand(programa);
    if (command.isEmpty()) throw programNotFound(programa, command);
    return command;
}

} // namespace

qint64 ProcessTracker::start(Programa programa, const QStringList& arguments) {
    const QStringList configured = configuredCommand(programa);
    qint64 pid = 0;
    if (!QProcess::startDetached(configured.first(), configured.mid(1) + arguments, QString(), &pid))
        throw programNotFound(programa, configured);
    started_.append({programa, pid});
    return pid;
}

ProcessTracker::Ended ProcessTracker::run(Programa programa, const QStringList& arguments,
                                          const QString& workingFolder) {
    const QStringList configured = configuredCommand(programa);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    process.start(configured.first(), configured.mid(1) + arguments);
    if (!process.waitForStarted()) throw programNotFound(programa, configured);
    process.waitForFinished(-1);
    Ended ended;
    ended.output = process.readAll();
    if (process.exitStatus() == QProcess::NormalExit) ended.exitCode = process.exitCode();
    return ended;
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
