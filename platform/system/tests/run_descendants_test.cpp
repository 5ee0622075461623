// A program run is waited for with everything it starts, however that leaves it: launchers of drawn shapes
// (children in the background, in sessions of their own, behind a double fork, ending before or after their
// parents) each end the run only once the last of their processes has ended, and a cancel or the limit ends
// every one of them and names what it ended.
#include "platform/system/processes.h"
#include "platform/system/reaper.h"
#include "program_folder_fixture.h"
#include "testkit/process_end.h"
#include "testkit/raised_error.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

using sys::Programa;
using How = sys::ProcessTracker::Ended::How;

// How a process of a launcher starts one of its children.
enum class Way { Background, OwnSession, DoubleFork, OwnSessionDoubleFork, Foreground };
constexpr int Ways = 5;

const char* startLine(Way way) {
    switch (way) {
    case Way::Background:
        return "sh \"$d/n%1.sh\" &";
    case Way::OwnSession:
        return "setsid sh \"$d/n%1.sh\" &";
    case Way::DoubleFork:
        return "(sh \"$d/n%1.sh\" &)";
    case Way::OwnSessionDoubleFork:
        return "(setsid sh \"$d/n%1.sh\" &)";
    case Way::Foreground:
        return "sh \"$d/n%1.sh\"";
    }
    return "";
}

struct Process {
    int pause = 0; // hundredths of a second before it ends; -1 never ends by itself
    std::vector<std::pair<int, Way>> children;
};

// A launcher's processes, the first the program run, drawn: up to three levels, up to three children each.
std::vector<Process> drawLauncher(QRandomGenerator& random) {
    std::vector<Process> processes(1);
    std::vector<int> depth{0};
    for (std::size_t at = 0; at < processes.size(); ++at) {
        processes[at].pause = int(random.bounded(11));
        if (depth[at] == 2) continue;
        const int children = int(random.bounded(at == 0 ? 1 : 0, 4));
        for (int c = 0; c < children; ++c) {
            const int child = int(processes.size());
            processes[at].children.push_back({child, Way(random.bounded(Ways))});
            processes.push_back({});
            depth.push_back(depth[at] + 1);
        }
    }
    return processes;
}

class RunDescendants : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        sys::setProgramCommand(Programa::Archivador, "sh");
    }

    // The launcher's scripts: each process notes its number, starts its children, waits its pause, says it
    // ends, and ends, the first with `exitCode`.
    void write(const std::vector<Process>& processes, int exitCode) {
        for (std::size_t i = 0; i < processes.size(); ++i) {
            QByteArray script = "d=$(dirname \"$0\")\necho $$ > \"$d/pid" + QByteArray::number(i) + "\"\n";
            for (const auto& [child, way] : processes[i].children)
                script += QByteArray(startLine(way)).replace("%1", QByteArray::number(child)) + '\n';
            const int pause = processes[i].pause;
            script += pause < 0 ? QByteArray("sleep 60\n")
                                : "sleep " + QByteArray::number(pause / 100.0, 'f', 2) + '\n';
            script += "echo fin" + QByteArray::number(i) + "\n: > \"$d/fin" + QByteArray::number(i) + "\"\n";
            if (i == 0) script += "exit " + QByteArray::number(exitCode) + '\n';
            QFile file(path(QStringLiteral("n%1.sh").arg(i)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(script);
        }
    }
    qint64 pidOf(std::size_t process) const {
        QFile file(path(QStringLiteral("pid%1").arg(process)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }
    bool ended(std::size_t process) const {
        return QFile::exists(path(QStringLiteral("fin%1").arg(process)));
    }
    void clear(std::size_t processes) const {
        for (std::size_t i = 0; i < processes; ++i) {
            QFile::remove(path(QStringLiteral("pid%1").arg(i)));
            QFile::remove(path(QStringLiteral("fin%1").arg(i)));
        }
    }
};

// The mend: the run ended with the launcher's group, while what had left it in a session of its own ran on
// and wrote its results after the run was over.
TEST_F(RunDescendants, TheRunEndsOnlyOnceEveryProcessTheLauncherStartedHasEnded) {
    sys::ProcessTracker tracker;
    for (quint32 seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        const std::vector<Process> launcher = drawLauncher(random);
        const int exitCode = int(random.bounded(4));
        write(launcher, exitCode);
        const sys::ProcessTracker::Ended run = tracker.run(Programa::Archivador, {path("n0.sh")}, {});
        EXPECT_EQ(run.how, How::Exited);
        EXPECT_EQ(run.exitCode, exitCode) << "the launcher's own";
        for (std::size_t i = 0; i < launcher.size(); ++i) {
            EXPECT_TRUE(ended(i)) << "process " << i << " still running when the run ended";
            EXPECT_TRUE(run.output.contains("fin" + QByteArray::number(i) + '\n')) << "process " << i;
        }
        clear(launcher.size());
    }
}

// The mend: the cancel and the limit killed the launcher's group alone; what had left it ran on.
TEST_F(RunDescendants, ACancelOrTheLimitEndsEveryProcessAndNamesThem) {
    sys::ProcessTracker tracker;
    std::atomic<bool> cancel{false};
    for (quint32 seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        std::vector<Process> launcher = drawLauncher(random);
        // One of them never ends by itself.
        const std::size_t hanging = random.bounded(quint32(launcher.size()));
        launcher[hanging].pause = -1;
        write(launcher, 0);
        const bool cancelled = seed % 2 == 0;
        cancel = false;
        std::unique_ptr<QThread> canceller;
        if (cancelled) {
            canceller.reset(QThread::create([&] {
                QThread::msleep(250);
                cancel = true;
            }));
            canceller->start();
        }
        const sys::ProcessTracker::Wait wait{std::chrono::milliseconds(cancelled ? -1 : 250), &cancel};
        const sys::ProcessTracker::Ended run = tracker.run(Programa::Archivador, {path("n0.sh")}, {}, wait);
        if (canceller) canceller->wait();
        EXPECT_EQ(run.how, cancelled ? How::Cancelled : How::TimedOut);
        EXPECT_TRUE(run.survivors.isEmpty());
        QSet<qint64> stopped;
        for (const sys::RunningProcess& p : run.stopped) stopped << p.pid;
        for (std::size_t i = 0; i < launcher.size(); ++i) {
            const qint64 pid = pidOf(i);
            if (pid == 0) continue; // its parent was ended before it started it
            EXPECT_TRUE(testkit::processEnds(pid)) << "process " << i;
            if (!ended(i)) {
                EXPECT_TRUE(stopped.contains(pid)) << "process " << i << " ended unnamed";
            }
        }
        EXPECT_FALSE(ended(hanging));
        clear(launcher.size());
    }
}

// The mend: a reaper dropped while its program ran was killed alone, and what it waited for ran on, adopted
// by another process.
TEST_F(RunDescendants, AReaperDroppedWhileItsProgramRunsEndsEveryProcessUnderIt) {
    const int output = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(output, 0);
    for (quint32 seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        std::vector<Process> launcher = drawLauncher(random);
        for (Process& p : launcher) p.pause = -1;
        write(launcher, 0);
        // Those that start: a child of one that started, unless an earlier sibling holds its parent for good
        // in the foreground.
        std::vector<bool> starts(launcher.size(), false);
        starts[0] = true;
        for (std::size_t i = 0; i < launcher.size(); ++i) {
            bool held = !starts[i];
            for (const auto& [child, way] : launcher[i].children) {
                starts[std::size_t(child)] = !held;
                held = held || way == Way::Foreground;
            }
        }
        {
            sys::ReapedProgram::Start start{"/bin/sh", {"sh", QFile::encodeName(path("n0.sh"))},
                                            {"PATH=" + qgetenv("PATH")}, {}, output};
            sys::ReapedProgram program(start);
            ASSERT_TRUE(program.started());
            QElapsedTimer clock;
            clock.start();
            for (std::size_t i = 0; i < launcher.size(); ++i)
                while (starts[i] && pidOf(i) == 0 && clock.elapsed() < 5000) QThread::msleep(10);
        }
        for (std::size_t i = 0; i < launcher.size(); ++i) {
            if (!starts[i]) continue;
            const qint64 pid = pidOf(i);
            ASSERT_NE(pid, 0) << "process " << i << " never started";
            EXPECT_TRUE(testkit::processEnds(pid)) << "process " << i;
        }
        clear(launcher.size());
    }
    ::close(output);
}

// A program that cannot be run raises 53 as an unknown one does, naming its command.
TEST_F(RunDescendants, AProgramThatCannotBeRunRaises53) {
    QFile file(path("no-ejecutable"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    sys::ProcessTracker tracker;
    for (const QString& command : {path("no-ejecutable"), path("no-existe")}) {
        SCOPED_TRACE(command.toStdString());
        sys::setProgramCommand(Programa::Archivador, command);
        EXPECT_RAISES(tracker.run(Programa::Archivador), 53);
    }
}

} // namespace
