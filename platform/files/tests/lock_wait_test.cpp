// The locks of the program's files, left by a program of any account that was killed holding one, or held by
// one that hangs: none is waited on for good.
#include "platform/files/drive_settings.h"
#include "platform/files/folder_lock.h"
#include "platform/files/folders.h"
#include "platform/files/posix_file.h"
#include "platform/files/record_file.h"
#include "testkit/account_process.h"
#include "testkit/acting_user.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr gid_t kOficina = 40080;
constexpr uid_t kUno = 40081;
constexpr uid_t kOtro = 40082;

// A step of the program that takes a lock.
struct Step {
    const char* what;
    // Takes the lock as the step does, and keeps it while the process lives.
    std::function<void(const QString& folder)> hold;
    // The step itself: empty when done, else what it raised or told.
    std::function<QString(const QString& folder)> run;
};

QString raised(const std::function<void()>& step) {
    try {
        step();
    } catch (const rt::Error& error) {
        return QString::number(error.number()) + u' ' + error.description();
    }
    return {};
}

class LockWait : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testkit::ActingUser::possible())
            GTEST_SKIP() << "only the superuser may act as the office's users";
        ASSERT_TRUE(dir_.isValid());
        // A folder the office shares through its group.
        const QByteArray folder = QFile::encodeName(dir_.path());
        ASSERT_EQ(::chown(folder.constData(), 0, kOficina), 0);
        ASSERT_EQ(::chmod(folder.constData(), 02770), 0);
        files::setProgramFolder(dir_.path());
    }
    void TearDown() override { files::setProgramFolder({}); }
    QString folder() const { return dir_.path() + u'/'; }

    QTemporaryDir dir_;
};

// Each step's lock taken by a program of either account that is then killed, or that stops holding it: the
// next program's step, of the same account or another, is done at once once the holder is killed (the
// mend: the drive's folder waited for good on the lock file that a save of the settings, killed, had left),
// and is refused within its limit while the holder hangs, naming the file, the holder's program and its
// user.
TEST_F(LockWait, ALockLeftOrHeldByAnotherProgramIsNeverWaitedOnForGood) {
    const Step steps[] = {
        {"the data folder's lock",
         [](const QString& folder) {
             static std::unique_ptr<files::FolderLock> held;
             held = std::make_unique<files::FolderLock>(folder);
         },
         [](const QString& folder) { return raised([&] { files::FolderLock lock(folder); }); }},
        {"a record file's save",
         [](const QString& folder) {
             files::putBytes(folder + "REGISTRO.DAT", 0, "antes");
             static std::unique_ptr<files::PosixFile> held;
             held =
                 std::make_unique<files::PosixFile>(folder + "REGISTRO.DAT", files::PosixFile::Mode::Update);
             held->lock(files::LockWait::Save);
         },
         [](const QString& folder) {
             return raised([&] { files::putBytes(folder + "REGISTRO.DAT", 0, "despu"); });
         }},
        {"the drives' settings",
         [](const QString& folder) {
             files::setConfiguredDrive(u'A', folder + "antes");
             // What a save of the settings through a lock file beside them leaves when it is killed.
             QFile left(folder + "Unidades.ini.lock");
             left.open(QIODevice::WriteOnly);
             left.write("12345\ntovel\nequipo\n");
             left.close();
             static std::unique_ptr<files::PosixFile> held;
             held =
                 std::make_unique<files::PosixFile>(folder + "Unidades.ini", files::PosixFile::Mode::Update);
             held->lock(files::LockWait::Save);
         },
         [](const QString& folder) {
             return files::setConfiguredDrive(u'A', folder + "despues").value_or(QString());
         }},
    };
    for (const Step& step : steps)
        for (const uid_t holder : {kUno, kOtro})
            for (const bool killed : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << step.what << ", held by " << holder << (killed ? ", killed" : ", hung"));
                int ready[2];
                ASSERT_EQ(::pipe(ready), 0);
                const pid_t holding = testkit::runAsAccount(holder, kOficina, ready[1], [&](int report) {
                    step.hold(folder());
                    testkit::tell(report, "tomado");
                    ::close(report);
                    for (;;) ::pause();
                    return 0;
                });
                ::close(ready[1]);
                ASSERT_EQ(testkit::readUntilClosed(ready[0]), "tomado");
                ::close(ready[0]);
                if (killed) {
                    ::kill(holding, SIGKILL);
                    ASSERT_EQ(::waitpid(holding, nullptr, 0), holding);
                }
                // The next program's step, of the one account, waited for no longer than a test may.
                int told[2];
                ASSERT_EQ(::pipe(told), 0);
                const pid_t next = testkit::runAsAccount(kUno, kOficina, told[1], [&](int report) {
                    files::setLockWaitLimits(
                        std::pair{std::chrono::milliseconds(300), std::chrono::milliseconds(300)});
                    testkit::tell(report, step.run(folder()).toUtf8());
                    return 0;
                });
                ::close(told[1]);
                QElapsedTimer clock;
                clock.start();
                int status = 0;
                while (::waitpid(next, &status, WNOHANG) == 0 && clock.elapsed() < 15000) QThread::msleep(20);
                if (clock.elapsed() >= 15000) {
                    ::kill(next, SIGKILL);
                    ::waitpid(next, &status, 0);
                    ADD_FAILURE() << "the step waited on the lock";
                }
                const QString said = QString::fromUtf8(testkit::readUntilClosed(told[0]));
                ::close(told[0]);
                if (killed) {
                    EXPECT_EQ(said, "");
                } else {
                    EXPECT_TRUE(
                        said.contains(QStringLiteral("lo tiene tomado el programa")) &&
                        said.contains(QStringLiteral("(proceso %1) del usuario %2").arg(holding).arg(holder)))
                        << said.toStdString();
                    ::kill(holding, SIGKILL);
                    ::waitpid(holding, nullptr, 0);
                }
            }
}

} // namespace
