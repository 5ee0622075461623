#include "platform/system/processes.h"

#include "platform/runtime/error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QThread>
#include <atomic>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace sys {
namespace {

// The variable of the environment that carries a run's mark.
constexpr char RunMarkName[] = "TOVEL_RUN";

// A mark no other run of any program shares: this process, its run and a random number.
QByteArray runMark() {
    static std::atomic<quint64> runs{0};
    return QByteArray::number(QCoreApplication::applicationPid()) + '.' + QByteArray::number(++runs) + '.' +
           QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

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
    // What the group writes goes to a file: a pipe would close as the program ends, and what it left running
    // would then die of writing to it.
    QTemporaryFile output;
    if (!output.open()) rt::raise(75);
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(output.fileName(), QIODevice::Append);
    process.setStandardErrorFile(output.fileName(), QIODevice::Append);
    // Every process the program starts carries the run's mark, which tells what left the group.
    const QByteArray mark = runMark();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(RunMarkName), QString::fromLatin1(mark));
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    // A group of its own, so that what the program starts (a launcher's real program) ends with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(configured.first(), configured.mid(1) + arguments);
    if (!process.waitForStarted()) throw programNotFound(programa, configured);
    const qint64 group = process.processId();
    Ended ended;
    // Waited for in short slices, so that a cancel is seen at once and the limit is kept: the program, then
    // what it left running in its group. A group left with ended members alone is told by a look at every
    // process, made every tenth slice.
    constexpr int Slice = 50;
    constexpr int LookEvery = 10;
    QElapsedTimer clock;
    clock.start();
    for (int slice = 0;; ++slice) {
        if (process.state() != QProcess::NotRunning)
            process.waitForFinished(Slice);
        else if (!processGroupLives(group, slice % LookEvery == 0))
            break;
        else
            QThread::msleep(Slice);
        if (wait.cancel && wait.cancel->load())
            ended.how = Ended::How::Cancelled;
        else if (wait.limit.count() >= 0 && clock.elapsed() >= wait.limit.count())
            ended.how = Ended::How::TimedOut;
        else
            continue;
        ::kill(-static_cast<pid_t>(group), SIGKILL);
        // A killed program ends at once unless the system holds it in a call it cannot leave.
        constexpr int KilledEnd = 5000;
        process.waitForFinished(KilledEnd);
        QElapsedTimer killed;
        killed.start();
        while (processGroupLives(group, true) && killed.elapsed() < KilledEnd) QThread::msleep(Slice);
        ended.survivors = markedProcessesOutside(RunMarkName + QByteArray("=") + mark, group);
        break;
    }
    output.seek(0);
    ended.output = output.readAll();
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
