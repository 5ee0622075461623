#include "platform/system/processes.h"

#include "platform/runtime/error.h"
#include "platform/system/reaper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>

namespace sys {
namespace {

QStringList configuredCommand(Programa programa) {
    QStringList command = programCommand(programa);
    if (command.isEmpty()) throw programNotFound(programa, command);
    return command;
}

// The executable of a command as the shell finds it: a name with a folder as it stands, one without on the
// search path.
QString executableOf(const QString& program) {
    if (program.contains(u'/')) return QFileInfo(program).absoluteFilePath();
    return QStandardPaths::findExecutable(program);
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
    const QString executable = executableOf(configured.first());
    if (executable.isEmpty()) throw programNotFound(programa, configured);
    // What the program and its descendants write goes to a file: a pipe would close as the program ends,
    // and what it left running would then die of writing to it.
    QTemporaryFile output;
    if (!output.open()) rt::raise(75);
    ReapedProgram::Start start;
    start.executable = QFile::encodeName(executable);
    for (const QString& argument : configured + arguments) start.arguments << argument.toLocal8Bit();
    start.arguments.front() = QFile::encodeName(configured.first());
    for (const QString& entry : QProcessEnvironment::systemEnvironment().toStringList())
        start.environment << entry.toLocal8Bit();
    start.folder = QFile::encodeName(workingFolder);
    start.output = output.handle();
    ReapedProgram program(start);
    if (!program.started()) throw programNotFound(programa, configured);
    Ended ended;
    // Waited for in short slices, so that a cancel is seen at once and the limit is kept.
    constexpr std::chrono::milliseconds Slice{50};
    QElapsedTimer clock;
    clock.start();
    std::optional<int> status;
    while (!(status = program.waitFor(Slice))) {
        if (wait.cancel && wait.cancel->load())
            ended.how = Ended::How::Cancelled;
        else if (wait.limit.count() >= 0 && clock.elapsed() >= wait.limit.count())
            ended.how = Ended::How::TimedOut;
        else
            continue;
        ended.stopped = runningDescendantsOf(program.pid());
        ended.survivors = program.killDescendants();
        // With nothing left under it the reaper ends by itself; with something out of reach, it is killed.
        if (!ended.survivors.isEmpty()) ::kill(program.pid(), SIGKILL);
        program.waitFor(std::chrono::milliseconds(-1));
        break;
    }
    output.seek(0);
    ended.output = output.readAll();
    if (ended.how != Ended::How::Exited) return ended;
    if (WIFEXITED(*status))
        ended.exitCode = WEXITSTATUS(*status);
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
