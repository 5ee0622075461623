#include "platform/system/processes.h"

#include "platform/runtime/error.h"

#include <QElapsedTimer>
#include <QProcess>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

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
                                          const QString& workingFolder, const Wait& wait) {
    const QStringList configured = configuredCommand(programa);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    // A group of its own, so that what the program starts (a launcher's real program) ends with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(configured.first(), configured.mid(1) + arguments);
    if (!process.waitForStarted()) throw programNotFound(programa, configured);
    Ended ended;
    // Waited for in short slices, so that a cancel is seen at once and the limit is kept.
    constexpr int Slice = 50;
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(Slice)) {
        if (process.state() == QProcess::NotRunning) break;
        if (wait.cancel && wait.cancel->load())
            ended.how = Ended::How::Cancelled;
        else if (wait.limit.count() >= 0 && clock.elapsed() >= wait.limit.count())
            ended.how = Ended::How::TimedOut;
        else
            continue;
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
        // A killed program ends at once unless the system holds it in a call it cannot leave.
        constexpr int KilledEnd = 5000;
        process.waitForFinished(KilledEnd);
        break;
    }
    ended.output = process.readAll();
    if (ended.how != Ended::How::Exited) return ended;
    if (process.exitStatus() == QProcess::NormalExit)
        ended.exitCode = process.exitCode();
    else
        ended.how = Ended::How::Crashed;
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
