#include "platform/runtime/error.h"
#include "platform/system/processes.h"
#include "program_folder_fixture.h"

#include <QElapsedTimer>
#include <QThread>

using sys::Programa;

using ProgramCommandsTest = ProgramFolderTest;

TEST_F(ProgramCommandsTest, DefaultsApplyUntilTheSettingsFileNamesACommand) {
    EXPECT_EQ(sys::programCommand(Programa::Archivador), QStringList{"arj"});
    EXPECT_TRUE(sys::programCommand(Programa::Modelo190).isEmpty());

    sys::setProgramCommand(Programa::Archivador, "/opt/arj/arj -y");
    EXPECT_EQ(sys::programCommand(Programa::Archivador), (QStringList{"/opt/arj/arj", "-y"}));
    EXPECT_TRUE(QFile::exists(path("Programas.ini")));
}

TEST_F(ProgramCommandsTest, UnconfiguredOrMissingProgramRaisesFileNotFound) {
    sys::ProcessTracker tracker;
    try {
        tracker.start(Programa::Modelo110);
        FAIL() << "no command configured";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 53);
    }
    sys::setProgramCommand(Programa::Calculadora, path("no-such-program"));
    EXPECT_THROW(tracker.start(Programa::Calculadora), rt::Error);
    EXPECT_FALSE(tracker.isRunning(Programa::Calculadora));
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

TEST_F(ProgramCommandsTest, RunWaitsAndGivesTheExitCode) {
    sys::setProgramCommand(Programa::Archivador, "sh -c");
    sys::ProcessTracker tracker;
    EXPECT_EQ(tracker.run(Programa::Archivador, {"exit 3"}), 3);
    EXPECT_EQ(tracker.run(Programa::Archivador, {"exit 0"}), 0);
}
