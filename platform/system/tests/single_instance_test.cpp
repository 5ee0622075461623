#include "platform/system/single_instance.h"
#include "program_folder_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <memory>

// A program folder of its own, and a runtime folder of its own as the user's session gives it.
class SingleInstanceTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(runtime_.isValid());
        previous_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", previous_);
        ProgramFolderTest::TearDown();
    }
    QStringList inRuntimeFolder() const {
        return QDir(runtime_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir runtime_;
    QByteArray previous_;
};

// The lock lives in the user's runtime folder: a program folder the user cannot write (installed for several
// users) gets nothing, and the copies of another program folder run beside it.
TEST_F(SingleInstanceTest, SecondCopyIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<sys::SingleInstance>("Tovel.lck");
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()) << "asking again keeps the lock";
    EXPECT_EQ(QFileInfo(first->path()).path(), runtime_.path());
    EXPECT_TRUE(QFileInfo(first->path()).fileName().startsWith("Tovel-")) << first->path().toStdString();
    EXPECT_TRUE(QFile::exists(first->path()));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());

    sys::SingleInstance second("Tovel.lck");
    EXPECT_EQ(second.path(), first->path());
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(second.heldByAnother());

    QTemporaryDir otherProgram;
    sys::setProgramFolder(otherProgram.path());
    sys::SingleInstance besides("Tovel.lck");
    EXPECT_TRUE(besides.acquire()) << "another program folder's copy";
    EXPECT_EQ(inRuntimeFolder().size(), 2);
    sys::setProgramFolder(folder_.path());

    first.reset();
    EXPECT_TRUE(second.acquire());
}

// Another copy of the program, in a process of its own, over the same program folder.
class OtherCopy {
public:
    explicit OtherCopy(const QString& folder) {
        process_.start(QStringLiteral(SINGLE_INSTANCE_HOLDER), {folder, QStringLiteral("Tovel.lck")});
        EXPECT_TRUE(process_.waitForStarted());
        EXPECT_TRUE(process_.waitForReadyRead(10000));
        answer_ = QString::fromLatin1(process_.readLine()).trimmed();
    }
    ~OtherCopy() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }

    // "held" or "refused".
    const QString& answer() const { return answer_; }
    void quit() {
        process_.closeWriteChannel();
        EXPECT_TRUE(process_.waitForFinished(10000));
        EXPECT_EQ(process_.exitCode(), 0);
    }
    void die() {
        process_.kill();
        EXPECT_TRUE(process_.waitForFinished(10000));
    }

private:
    QProcess process_;
    QString answer_;
};

// The lock holds between processes: a copy started while another runs is refused, and the lock is free again
// when the first ends, also when it dies without letting go.
TEST_F(SingleInstanceTest, CopiesInOtherProcessesAreRefusedWhileOneRuns) {
    const QString folder = folder_.path();
    {
        OtherCopy first(folder);
        ASSERT_EQ(first.answer(), "held");
        EXPECT_FALSE(sys::SingleInstance("Tovel.lck").acquire());
        OtherCopy second(folder);
        EXPECT_EQ(second.answer(), "refused");
        first.quit();
        EXPECT_TRUE(sys::SingleInstance("Tovel.lck").acquire());
    }
    {
        OtherCopy killed(folder);
        ASSERT_EQ(killed.answer(), "held");
        killed.die();
        EXPECT_TRUE(QFile::exists(sys::SingleInstance("Tovel.lck").path())) << "the lock file stays behind";
        sys::SingleInstance next("Tovel.lck");
        EXPECT_TRUE(next.acquire()) << "a lock left by a copy that died is taken over";
        OtherCopy later(folder);
        EXPECT_EQ(later.answer(), "refused");
    }
}

// A lock file that cannot be made (here its folder is missing; no room, or a runtime folder that cannot be
// written, do the same) is no other copy, and says where it was to be.
TEST_F(SingleInstanceTest, ALockFileThatCannotBeMadeIsNotTakenForAnotherCopy) {
    sys::SingleInstance blocked("missing/Tovel.lck");
    EXPECT_FALSE(blocked.acquire());
    EXPECT_FALSE(blocked.heldByAnother());
    EXPECT_EQ(QFileInfo(blocked.path()).path(), runtime_.filePath("missing"));
}
