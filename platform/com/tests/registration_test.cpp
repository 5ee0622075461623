#include "platform/com/registration.h"
#include "platform/com/registry_file.h"

#include "platform/runtime/error.h"

#include "testkit/raised_error.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kCounter = "{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}";

TEST(Registration, RegisterAndUnregisterThroughTheLibraryEntryPoints) {
    QTemporaryDir folder;
    com::registerLibrary(folder.path(), TEST_CLASSES_LIBRARY);
    com::RegistryFile registry(folder.path());
    EXPECT_EQ(registry.libraryFor(kCounter), QFileInfo(TEST_CLASSES_LIBRARY).absoluteFilePath());
    EXPECT_EQ(registry.classIdFor("ComTest.Counter"), kCounter);

    com::unregisterLibrary(folder.path(), TEST_CLASSES_LIBRARY);
    EXPECT_EQ(registry.libraryFor(kCounter), "");
    EXPECT_EQ(registry.classIdFor("ComTest.Counter"), "");
}

TEST(Registration, FilesThatAreNoClassLibraryAreRefused) {
    QTemporaryDir folder;
    EXPECT_RAISES(com::registerLibrary(folder.path(), folder.path() + "/libmissing.so"), 53);
    EXPECT_RAISES(com::registerLibrary(folder.path(), TEST_PLAIN_LIBRARY), 453);
    EXPECT_RAISES(com::unregisterLibrary(folder.path(), TEST_PLAIN_LIBRARY), 453);
    const QString notLoadable = QDir(folder.path()).filePath("libtext.so");
    QFile text(notLoadable);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a library");
    text.close();
    EXPECT_RAISES(com::registerLibrary(folder.path(), notLoadable), 48);
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(com::kRegistryFileName)));
}

// The build registers libraries from parallel post-build steps into one registry: none may be lost.
TEST(Registration, RegistryThatCannotBeWrittenReportsItsErrorNumber) {
    QTemporaryDir folder;
    const QString notAFolder = QDir(folder.path()).filePath("program");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_RAISES(com::registerLibrary(notAFolder, TEST_CLASSES_LIBRARY), 75);
    EXPECT_RAISES(com::unregisterLibrary(notAFolder, TEST_CLASSES_LIBRARY), 75);
}

TEST(Registration, ParallelRegistrationsAllLand) {
    const QStringList libraries = QString(TEST_PARALLEL_LIBRARIES).split('|');
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir folder;
        std::vector<std::unique_ptr<QProcess>> tools;
        for (const QString& library : libraries) {
            tools.push_back(std::make_unique<QProcess>());
            tools.back()->start(REGSVR_PROGRAM, {folder.path(), library});
        }
        for (auto& tool : tools) {
            ASSERT_TRUE(tool->waitForFinished(60000));
            EXPECT_EQ(tool->exitCode(), 0) << tool->readAllStandardError().toStdString();
        }
        com::RegistryFile registry(folder.path());
        for (int i = 1; i <= libraries.size(); ++i) {
            QString id = QString("{00000000-0000-0000-0000-00000000000%1}").arg(i);
            EXPECT_EQ(registry.libraryFor(id), QFileInfo(libraries[i - 1]).absoluteFilePath()) << i;
            EXPECT_EQ(registry.classIdFor(QString("ComTest.Parallel%1").arg(i)), id);
        }
    }
}

TEST(Registration, ToolReportsALibraryItCannotRegister) {
    QTemporaryDir folder;
    QProcess tool;
    tool.start(REGSVR_PROGRAM, {folder.path(), TEST_PLAIN_LIBRARY, TEST_CLASSES_LIBRARY});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_NE(tool.exitCode(), 0);
    EXPECT_TRUE(tool.readAllStandardError().contains(": 453 "));
    EXPECT_EQ(com::RegistryFile(folder.path()).classIdFor("ComTest.Counter"), kCounter)
        << "the libraries after it are still registered";
}

} // namespace
