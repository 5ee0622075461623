#include "platform/com/registry_file.h"

#include "platform/files/posix_file.h"
#include "testkit/account_process.h"
#include "testkit/acting_user.h"
#include "testkit/raised_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kFirst = "{11111111-2222-3333-4444-555555555555}";
const QString kSecond = "{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}";

TEST(CanonicalClassId, AcceptsOnlyTheBracedForm) {
    struct Case {
        QString text;
        QString canonical;
    };
    const Case cases[] = {
        {"{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}", kSecond},
        {"  {AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE} ", kSecond},
        {"AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE", ""},
        {"{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEE}", ""},
        {"{GAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}", ""},
        {"{AAAAAAAAA-BBB-CCCC-DDDD-EEEEEEEEEEEE}", ""},
        {"(AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE)", ""},
        {"{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}}", ""},
        {"Publicidad.clsPublicidad", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(com::canonicalClassId(c.text), c.canonical) << c.text.toStdString();
}

class RegistryFileTest : public ::testing::Test {
protected:
    QString inFolder(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(RegistryFileTest, MapsClassIdsToLibrariesAndProgIdsToClassIds) {
    com::RegistryFile registry(dir_.path());
    registry.registerClasses(inFolder("libOne.so"), {{kFirst, "One.ClsOne"}, {kSecond.toLower(), ""}});
    registry.registerClasses("/opt/elsewhere/libTwo.so",
                             {{"{99999999-2222-3333-4444-555555555555}", "Two.X"}});

    com::RegistryFile reread(dir_.path());
    EXPECT_EQ(reread.libraryFor(kFirst.toLower()), inFolder("libOne.so"));
    EXPECT_EQ(reread.libraryFor(kSecond), inFolder("libOne.so"));
    EXPECT_EQ(reread.libraryFor("{99999999-2222-3333-4444-555555555555}"), "/opt/elsewhere/libTwo.so");
    EXPECT_EQ(reread.classIdFor("one.clsone"), kFirst);
    EXPECT_EQ(reread.classIdFor("Two.X"), "{99999999-2222-3333-4444-555555555555}");
    EXPECT_EQ(reread.libraryFor("{00000000-2222-3333-4444-555555555555}"), "");
    EXPECT_EQ(reread.classIdFor("Three.X"), "");
}

// In a program folder that its users share through their group, the registry one user writes under a narrow
// mask is the others' to read, as the folder is.
TEST_F(RegistryFileTest, ARegistryWrittenInASharedFolderTakesItsGroupAndMode) {
    if (!testkit::ActingUser::possible()) GTEST_SKIP() << "only the superuser may give the folder a group";
    constexpr gid_t oficina = 40070;
    const QByteArray carpeta = QFile::encodeName(dir_.path());
    ASSERT_EQ(::chown(carpeta.constData(), 0, oficina), 0);
    ASSERT_EQ(::chmod(carpeta.constData(), 02770), 0);
    const mode_t mascara = ::umask(077);
    com::RegistryFile registry(dir_.path());
    registry.registerClasses(inFolder("libOne.so"), {{kFirst, "One.ClsOne"}});
    ::umask(mascara);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(registry.path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    EXPECT_EQ(info.st_gid, oficina);
}

// The error a step raises, its number and text.
std::pair<int, QString> raised(const std::function<void()>& step) {
    try {
        step();
    } catch (const rt::Error& error) {
        return {error.number(), error.description()};
    }
    return {0, {}};
}

// A named pipe in place of the registry, and a lock that cannot be taken, are refused at once, naming the
// file: nothing waits on them for good.
TEST_F(RegistryFileTest, ARegistryOrALockThatIsNoFileIsRefusedNamingIt) {
    com::RegistryFile registry(dir_.path());
    ASSERT_TRUE(QDir().mkdir(inFolder("registry.ini.lock")));
    const auto [numero, texto] = raised([&] {
        registry.registerClasses(inFolder("libOne.so"), {{kFirst, ""}});
    });
    EXPECT_EQ(numero, 75);
    EXPECT_TRUE(texto.contains(inFolder("registry.ini.lock"))) << texto.toStdString();

    ASSERT_EQ(::mkfifo(QFile::encodeName(inFolder("registry.ini")).constData(), 0600), 0);
    const auto [otro, leido] = raised([&] { registry.libraryFor(kFirst); });
    EXPECT_EQ(otro, 75);
    EXPECT_TRUE(leido.contains(inFolder("registry.ini"))) << leido.toStdString();
}

// The registry's lock left by another user's registration killed holding it, or by an older one under a
// narrow mask, in a program folder the users share: the next registration takes it at once, or is refused at
// once naming whose it is, and is never held back (the mend: each library waited its 30 seconds on a lock
// file it could not take).
TEST_F(RegistryFileTest, AStaleLockOfAnotherUserIsTakenOrRefusedNamingItAtOnce) {
    if (!testkit::ActingUser::possible()) GTEST_SKIP() << "only the superuser may act as another user";
    constexpr gid_t oficina = 40071;
    constexpr uid_t otro = 40072, uno = 40073;
    const QByteArray carpeta = QFile::encodeName(dir_.path());
    ASSERT_EQ(::chown(carpeta.constData(), 0, oficina), 0);
    ASSERT_EQ(::chmod(carpeta.constData(), 02770), 0);
    const QString cerrojo = inFolder("registry.ini.lock");
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed holding it" : "left narrow");
        QFile::remove(cerrojo);
        int tomado[2];
        ASSERT_EQ(::pipe(tomado), 0);
        const pid_t suyo = testkit::runAsAccount(otro, oficina, tomado[1], [&](int report) {
            if (killed) {
                files::PosixFile lock(cerrojo, files::PosixFile::Mode::Shared);
                lock.lock(files::LockWait::Save);
                testkit::tell(report, "tomado");
                ::close(report);
                for (;;) ::pause();
            }
            QFile left(cerrojo);
            left.open(QIODevice::WriteOnly);
            testkit::tell(report, "tomado");
            return 0;
        });
        ::close(tomado[1]);
        ASSERT_EQ(testkit::readUntilClosed(tomado[0]), "tomado");
        ::close(tomado[0]);
        ::kill(suyo, SIGKILL);
        ASSERT_EQ(::waitpid(suyo, nullptr, 0), suyo);
        int dicho[2];
        ASSERT_EQ(::pipe(dicho), 0);
        const pid_t mio = testkit::runAsAccount(uno, oficina, dicho[1], [&](int report) {
            const auto [numero, texto] = raised([&] {
                com::RegistryFile(dir_.path()).registerClasses(inFolder("libOne.so"), {{kFirst, ""}});
            });
            testkit::tell(report, (QString::number(numero) + u' ' + texto).toUtf8());
            return 0;
        });
        ::close(dicho[1]);
        const QString said = QString::fromUtf8(testkit::readUntilClosed(dicho[0]));
        ::close(dicho[0]);
        ::kill(mio, SIGKILL);
        ::waitpid(mio, nullptr, 0);
        if (killed) {
            EXPECT_EQ(said, "0 ");
            EXPECT_EQ(com::RegistryFile(dir_.path()).libraryFor(kFirst), inFolder("libOne.so"));
        } else {
            EXPECT_TRUE(said.startsWith("70 ") && said.contains(cerrojo + " es del usuario 40072"))
                << said.toStdString();
        }
    }
}

TEST_F(RegistryFileTest, UnregisterRemovesOnlyTheGivenClassesAndTheirProgIds) {
    com::RegistryFile registry(dir_.path());
    registry.registerClasses(inFolder("libOne.so"), {{kFirst, "One.ClsOne"}});
    registry.registerClasses(inFolder("libTwo.so"), {{kSecond, "Two.ClsTwo"}});

    registry.unregisterClasses({{kFirst, "One.ClsOne"}});

    EXPECT_EQ(registry.libraryFor(kFirst), "");
    EXPECT_EQ(registry.classIdFor("One.ClsOne"), "");
    EXPECT_EQ(registry.libraryFor(kSecond), inFolder("libTwo.so"));
    EXPECT_EQ(registry.classIdFor("Two.ClsTwo"), kSecond);
}

TEST_F(RegistryFileTest, ReregisteringPointsTheClassAtTheNewLibrary) {
    com::RegistryFile registry(dir_.path());
    registry.registerClasses(inFolder("libOld.so"), {{kFirst, "One.ClsOne"}});
    registry.registerClasses(inFolder("libNew.so"), {{kFirst, "ONE.CLSONE"}});
    EXPECT_EQ(registry.libraryFor(kFirst), inFolder("libNew.so"));
    EXPECT_EQ(registry.classIdFor("One.ClsOne"), kFirst);
}

TEST_F(RegistryFileTest, LibrariesInsideTheFolderMoveWithIt) {
    QString folder = inFolder("program");
    com::RegistryFile(folder).registerClasses(folder + "/libOne.so", {{kFirst, ""}});
    ASSERT_TRUE(QDir().rename(folder, inFolder("moved")));
    EXPECT_EQ(com::RegistryFile(inFolder("moved")).libraryFor(kFirst), inFolder("moved/libOne.so"));
}

TEST_F(RegistryFileTest, ReadsAHandWrittenFile) {
    QFile file(inFolder(com::kRegistryFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; written by hand\n"
               "[classes]\n"
               "  {11111111-2222-3333-4444-555555555555} = libOne.so  \n"
               "not a line of the format\n"
               "{bad}=libBad.so\n"
               "\n"
               "[ProgIds]\n"
               "One.ClsOne = {11111111-2222-3333-4444-555555555555}\n");
    file.close();
    com::RegistryFile registry(dir_.path());
    EXPECT_EQ(registry.libraryFor(kFirst), inFolder("libOne.so"));
    EXPECT_EQ(registry.classIdFor("one.clsone"), kFirst);
}

TEST_F(RegistryFileTest, MalformedClassIdIsRefusedAndNothingIsWritten) {
    com::RegistryFile registry(dir_.path());
    EXPECT_RAISES(
        registry.registerClasses(inFolder("libOne.so"), {{kFirst, "One.ClsOne"}, {"11111111", "Bad.X"}}), 5);
    EXPECT_EQ(registry.libraryFor(kFirst), "");
}

} // namespace
