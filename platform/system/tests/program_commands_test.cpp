#include "platform/runtime/error.h"
#include "platform/system/processes.h"
#include "program_folder_fixture.h"
#include "testkit/process_end.h"
#include "testkit/raised_error.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>

using sys::Programa;

using ProgramCommandsTest = ProgramFolderTest;

// A search path of its own for one test, holding the given programs as empty executables.
class SearchPath {
public:
    explicit SearchPath(const QStringList& programs) : saved_(qgetenv("PATH")) {
        for (const QString& name : programs) {
            QFile program(dir_.filePath(name));
            EXPECT_TRUE(program.open(QIODevice::WriteOnly));
            program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(dir_.path()));
    }
    ~SearchPath() { qputenv("PATH", saved_); }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};

TEST_F(ProgramCommandsTest, DefaultIsTheFirstUsualProgramInstalledUntilTheSettingsFileNamesOne) {
    const struct {
        QStringList installed;
        Programa programa;
        QStringList expected;
    } cases[] = {
        {{"xcalc", "kcalc"}, Programa::Calculadora, {"kcalc"}},
        {{"xcalc"}, Programa::Calculadora, {"xcalc"}},
        {{}, Programa::Calculadora, {}},
        {{"arj"}, Programa::Archivador, {"arj"}},
        {{"gedit"}, Programa::EditorTexto, {"gedit"}},
        {{"arj", "gedit", "xcalc"}, Programa::Modelo190, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed.join(u' ').toStdString());
        SearchPath path(c.installed);
        EXPECT_EQ(sys::programCommand(c.programa), c.expected);
    }

    SearchPath none({});
    sys::setProgramCommand(Programa::Archivador, "/opt/arj/arj -y");
    EXPECT_EQ(sys::programCommand(Programa::Archivador), (QStringList{"/opt/arj/arj", "-y"}));
    EXPECT_TRUE(QFile::exists(path("Programas.ini")));
}

// The user is told which program is missing and where to name the one to use.
TEST_F(ProgramCommandsTest, MissingOrUnstartableProgramRaisesFileNotFoundSayingWhatToDo) {
    const QString where =
        QStringLiteral(" Indique la orden que se debe usar en el archivo Programas.ini de la "
                       "carpeta del programa, apartado [Programas], clave ");
    sys::ProcessTracker tracker;
    const auto raised = [&](Programa programa) {
        try {
            tracker.start(programa);
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), 53);
            return e.description();
        }
        ADD_FAILURE() << "started";
        return QString();
    };
    {
        SearchPath none({});
        EXPECT_EQ(raised(Programa::Calculadora),
                  "No se encuentra en este equipo la calculadora." + where + "Calculadora.");
        EXPECT_EQ(raised(Programa::Modelo110),
                  "No se encuentra en este equipo el programa de la Agencia Tributaria para el modelo 110." +
                      where + "Modelo110.");
    }
    sys::setProgramCommand(Programa::Calculadora, path("no-such-program") + " -x");
    EXPECT_EQ(raised(Programa::Calculadora), "No se puede iniciar la calculadora con la orden «" +
                                                 path("no-such-program") + " -x»." + where + "Calculadora.");
    EXPECT_FALSE(tracker.isRunning(Programa::Calculadora));
    // Asked for before anything else is done, the same answer.
    EXPECT_RAISES(sys::requiredCommand(Programa::Calculadora), 53);
    EXPECT_RAISES(sys::requiredCommand(Programa::Validacion190), 53);
    sys::setProgramCommand(Programa::Validacion190, "sh -c");
    EXPECT_EQ(sys::requiredCommand(Programa::Validacion190), (QStringList{"sh", "-c"}));
}

TEST_F(ProgramCommandsTest, StartedProgramIsTrackedUntilItEnds) {
    sys::setProgramCommand(Programa::Calculadora, "sleep");
    sys::ProcessTracker tracker;
    tracker.start(Programa::Calculadora, {"0.5"});
    EXPECT_TRUE(tracker.isRunning(Programa::Calculadora));
    EXPECT_FALSE(tracker.isRunning(Programa::EditorTexto));

    QElapsedTimer clock;
    clock.start();
    while (tracker.isRunning(Programa::Calculadora) && clock.elapsed() < 10000) QThread::msleep(50);
    EXPECT_FALSE(tracker.isRunning(Programa::Calculadora));
}

// The archiver runs in the folder given, with its input closed (a question it asks fails at once) and its
// output, errors included, kept for the message that names a failure.
TEST_F(ProgramCommandsTest, RunWaitsInItsFolderWithInputClosedAndGivesTheExitCodeAndOutput) {
    sys::setProgramCommand(Programa::Archivador, "sh -c");
    sys::ProcessTracker tracker;
    const QString folder = path("trabajo");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* script;
        int exitCode;
        QByteArray output;
    } cases[] = {
        {"exit 3", 3, ""},
        {"pwd; echo fallo >&2", 0, QFile::encodeName(QDir(folder).canonicalPath()) + "\nfallo\n"},
        {"read respuesta || { echo sin respuesta; exit 2; }", 2, "sin respuesta\n"},
        {"kill -9 $$", -1, ""},
    };
    for (const auto& c : cases) {
        const sys::ProcessTracker::Ended ended = tracker.run(Programa::Archivador, {c.script}, folder);
        EXPECT_EQ(ended.exitCode, c.exitCode) << c.script;
        EXPECT_EQ(ended.output, c.output) << c.script;
        EXPECT_EQ(ended.how, c.exitCode < 0 ? sys::ProcessTracker::Ended::How::Crashed
                                            : sys::ProcessTracker::Ended::How::Exited)
            << c.script;
    }
}

// A launcher that starts the real program and returns at once is waited for until what it left running in
// its group has ended, and what that wrote is kept (the mend: the run ended with the launcher, before the
// program had written its results).
TEST_F(ProgramCommandsTest, RunWaitsUntilWhatTheProgramLeftInItsGroupHasEnded) {
    sys::setProgramCommand(Programa::Archivador, "sh -c");
    sys::ProcessTracker tracker;
    const QString folder = path("trabajo");
    ASSERT_TRUE(QDir().mkpath(folder));
    const sys::ProcessTracker::Ended ended = tracker.run(
        Programa::Archivador, {"(sleep 0.3; echo tarde; echo hecho > fin) & echo pronto; exit 4"}, folder);
    EXPECT_EQ(ended.how, sys::ProcessTracker::Ended::How::Exited);
    EXPECT_EQ(ended.exitCode, 4) << "the launcher's own";
    EXPECT_EQ(ended.output, "pronto\ntarde\n");
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("fin"))) << "the run ended before the program it started";
}

// A program that never ends is killed at its time limit, or as soon as another thread cancels the wait, and
// with it what it started (a launcher's program, left open before), in a session of its own too (the mend:
// that ran on); what it wrote before is kept, and what was running is named.
TEST_F(ProgramCommandsTest, RunKillsAProgramPastItsLimitOrOnCancel) {
    using How = sys::ProcessTracker::Ended::How;
    sys::setProgramCommand(Programa::Archivador, "sh -c");
    sys::ProcessTracker tracker;
    std::atomic<bool> cancel{false};
    const struct {
        std::chrono::milliseconds limit;
        int cancelAfter; // ms, -1 for never
        How how;
    } cases[] = {
        {std::chrono::milliseconds(300), -1, How::TimedOut},
        {std::chrono::milliseconds(-1), 300, How::Cancelled},
    };
    for (const auto& c : cases) {
        cancel = false;
        std::unique_ptr<QThread> canceller;
        if (c.cancelAfter >= 0) {
            canceller.reset(QThread::create([&] {
                QThread::msleep(c.cancelAfter);
                cancel = true;
            }));
            canceller->start();
        }
        QElapsedTimer clock;
        clock.start();
        const QString folder = path("trabajo");
        ASSERT_TRUE(QDir().mkpath(folder));
        const sys::ProcessTracker::Ended ended =
            tracker.run(Programa::Archivador,
                        {"echo empezado; sleep 60 & echo $! > hijo; setsid sleep 60 & echo $! > fuera; wait"},
                        folder, {c.limit, &cancel});
        EXPECT_LT(clock.elapsed(), 30000);
        EXPECT_EQ(ended.how, c.how);
        EXPECT_EQ(ended.exitCode, -1);
        EXPECT_EQ(ended.output, "empezado\n");
        const auto pid = [&](const char* nombre) {
            QFile f(QDir(folder).filePath(nombre));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
            return f.readAll().trimmed().toLongLong();
        };
        for (const char* started : {"hijo", "fuera"}) {
            const qint64 p = pid(started);
            EXPECT_TRUE(testkit::processEnds(p)) << started;
            EXPECT_TRUE(
                std::any_of(ended.stopped.begin(), ended.stopped.end(),
                            [&](const sys::RunningProcess& r) { return r.pid == p && r.name == "sleep"; }))
                << started;
        }
        if (canceller) canceller->wait();
        EXPECT_EQ(ended.stopped.size(), 3) << "the shell and its two";
        EXPECT_TRUE(ended.survivors.isEmpty());
    }
}
