// The first start and the creation of a company, killed at many moments and run again: every database
// stays sound and holds all of a step's work or none of it, and the next start completes it. Two programs
// on one data folder queue for that work instead of racing.
#include "store/schema/database_files.h"
#include "store/schema/missing_parts.h"
#include "store/schema/slot_map.h"

#include "platform/dao/collation.h"
#include "platform/dao/jet_functions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace schema::testing {
namespace {

const QString kChild = QStringLiteral(TOVEL_CRASH_CHILD);
const QString kShipped = QStringLiteral(TOVEL_SHIPPED_TEMPLATES);

const DatabaseKind kKinds[] = {DatabaseKind::General, DatabaseKind::TaxForms,    DatabaseKind::YearReference,
                               DatabaseKind::Company, DatabaseKind::CompanyYear, DatabaseKind::Documents};

QString integrity(const QString& path) {
    sqlite3* db = nullptr;
    QString result;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // The indexes are ordered by the engine's collation.
        dao::detail::registerCollation(db);
        dao::detail::registerJetFunctions(db);
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<QString*>(out) += QString::fromUtf8(values[0]);
                return 0;
            },
            &result, nullptr);
    }
    sqlite3_close(db);
    return result;
}

long rowsOf(const QString& path, const QString& table) {
    try {
        return dao::DBEngine::OpenDatabase(path)->OpenRecordset(table, dao::dbOpenTable)->RecordCount();
    } catch (const rt::Error&) {
        return 0;
    }
}

class CrashConsistency : public ::testing::Test {
protected:
    struct Folder {
        QTemporaryDir dir;
        QString datos() const { return dir.path() + "/DATOS/"; }
        Folder() { QDir(dir.path()).mkdir("DATOS"); }
    };

    std::unique_ptr<QProcess> start(const Folder& folder) const {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(kChild, {folder.datos(), kShipped});
        EXPECT_TRUE(child->waitForStarted());
        return child;
    }

    // Runs the child to its end: its exit code, the number of errors it showed.
    int runWhole(const Folder& folder) const {
        auto child = start(folder);
        EXPECT_TRUE(child->waitForFinished(300000));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        return child->exitCode();
    }

    void killAfter(const Folder& folder, int milliseconds) const {
        auto child = start(folder);
        if (!child->waitForFinished(milliseconds)) {
            child->kill();
            child->waitForFinished();
        }
    }

    // Every database of the folder is sound; each is absent or has every table and index of its kind; each
    // reference table is empty or holds the whole template; a copied template is whole. `whole`: the work
    // has ended, so everything is there.
    void expectConsistent(const Folder& folder, bool whole) const {
        for (const QString& name : QDir(folder.datos()).entryList({"*.MDB"}, QDir::Files))
            EXPECT_EQ(integrity(folder.datos() + name), "ok") << name.toStdString();
        for (DatabaseKind kind : kKinds) {
            const QString path = folder.datos() + databaseFileName(kind, "00001", "02");
            if (!QFile::exists(path)) {
                EXPECT_FALSE(whole) << path.toStdString();
                continue;
            }
            const Faltas faltas = faltasDe(*dao::DBEngine::OpenDatabase(path), kind);
            EXPECT_TRUE(faltas.ninguna()) << path.toStdString() << ": " << faltas.tablas.size() << " tables, "
                                          << faltas.indices.size() << " indexes missing";
        }
        const QString shipped = kShipped + "/" + templateFileName("02");
        const std::pair<QString, const std::vector<SlotOpening>*> filled[] = {
            {kGeneralFile, &generalReferenceTables()},
            {databaseFileName(DatabaseKind::YearReference, QString(), "02"), &yearReferenceTables()}};
        for (const auto& [file, tables] : filled) {
            if (!QFile::exists(folder.datos() + file)) continue;
            for (const SlotOpening& t : *tables) {
                const long rows = rowsOf(folder.datos() + file, t.table);
                const long expected = rowsOf(shipped, t.table);
                EXPECT_TRUE(rows == expected || (!whole && rows == 0))
                    << file.toStdString() << " " << t.table.toStdString() << ": " << rows << " of "
                    << expected;
            }
        }
        for (const QString& name : QDir(kShipped).entryList({"TNOMINA*.MDB"}, QDir::Files)) {
            QFile copy(folder.datos() + name);
            if (!copy.open(QIODevice::ReadOnly)) {
                EXPECT_FALSE(whole) << name.toStdString();
                continue;
            }
            QFile original(kShipped + "/" + name);
            ASSERT_TRUE(original.open(QIODevice::ReadOnly));
            EXPECT_TRUE(copy.readAll() == original.readAll()) << name.toStdString();
        }
    }
};

TEST_F(CrashConsistency, AKillAtAnyMomentLeavesWholeStepsAndTheNextStartCompletesThem) {
    QElapsedTimer timer;
    int whole = 0;
    {
        Folder folder;
        timer.start();
        ASSERT_EQ(runWhole(folder), 0);
        whole = int(timer.elapsed());
        expectConsistent(folder, true);
    }
    constexpr int kKills = 24;
    for (int i = 1; i <= kKills; ++i) {
        SCOPED_TRACE(QStringLiteral("killed after %1 of %2 ms")
                         .arg(whole * i / (kKills + 1))
                         .arg(whole)
                         .toStdString());
        Folder folder;
        killAfter(folder, whole * i / (kKills + 1));
        expectConsistent(folder, false);
        EXPECT_EQ(runWhole(folder), 0);
        expectConsistent(folder, true);
    }
}

TEST_F(CrashConsistency, TwoProgramsOnOneDataFolderQueueForItsCreation) {
    for (int round = 0; round < 3; ++round) {
        Folder folder;
        auto first = start(folder);
        auto second = start(folder);
        ASSERT_TRUE(first->waitForFinished(300000));
        ASSERT_TRUE(second->waitForFinished(300000));
        EXPECT_EQ(first->exitCode(), 0);
        EXPECT_EQ(second->exitCode(), 0);
        expectConsistent(folder, true);
    }
}

} // namespace
} // namespace schema::testing
