#include "platform/system/single_instance.h"
#include "program_folder_fixture.h"

#include <QProcess>
#include <memory>

using SingleInstanceTest = ProgramFolderTest;

TEST_F(SingleInstanceTest, SecondCopyIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<sys::SingleInstance>("Tovel.lck");
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()) << "asking again keeps the lock";
    EXPECT_TRUE(QFile::exists(path("Tovel.lck")));

    sys::SingleInstance second("Tovel.lck");
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(second.heldByAnother());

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
        EXPECT_TRUE(QFile::exists(path("Tovel.lck"))) << "the lock file stays behind";
        sys::SingleInstance next("Tovel.lck");
        EXPECT_TRUE(next.acquire()) << "a lock left by a copy that died is taken over";
        OtherCopy later(folder);
        EXPECT_EQ(later.answer(), "refused");
    }
}

// A lock file that cannot be made (here its folder is missing; a read-only program folder does the same) is
// no other copy, and says so.
TEST_F(SingleInstanceTest, ALockFileThatCannotBeMadeIsNotTakenForAnotherCopy) {
    sys::SingleInstance blocked("missing/Tovel.lck");
    EXPECT_FALSE(blocked.acquire());
    EXPECT_FALSE(blocked.heldByAnother());
    EXPECT_EQ(blocked.path(), path("missing/Tovel.lck"));
}
