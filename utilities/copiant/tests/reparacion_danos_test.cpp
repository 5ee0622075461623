// The backup program's repair over damages drawn on a company database as the payroll program fills it, and
// on a year's reference database: a repair never leaves less than it found, and never removes what it could
// not read.
#include "utilities/copiant/reparacion.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/dao/dao.h"
#include "testkit/filled_company.h"
#include "testkit/repair_oracle.h"

#include <QDir>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A database as `build` makes it in a folder of its own, with its commits left in its -wal or not.
testkit::Pristine pristine(const QString& folder, const std::function<void(const QString&)>& build,
                           bool wal) {
    QDir().mkpath(folder);
    build(folder + u'/');
    if (wal) testkit::leaveCommitsInWal(folder + QStringLiteral("/NOM00001.MDB"), 20);
    return testkit::Pristine::of(folder + QStringLiteral("/NOM00001.MDB"));
}

TEST(ReparacionDanos, ARepairGivesBackEveryRowThatReadsOrKeepsTheDamagedFileAndSaysSo) {
    CarpetasCopia carpetas;
    const auto company = [](const QString& folder) {
        testkit::buildFilledCompany(folder, QStringLiteral("NOM00001.MDB"), 24);
    };
    const testkit::Pristine plain = pristine(carpetas.programa() + QStringLiteral("limpia"), company, false);
    const testkit::Pristine withWal =
        pristine(carpetas.programa() + QStringLiteral("con-wal"), company, true);
    // A year's reference database: tables of one shape, one row each, whose keys are the same.
    const testkit::Pristine year = pristine(
        carpetas.programa() + QStringLiteral("anual"),
        [](const QString& folder) { testkit::buildYearReference(folder, QStringLiteral("NOM00001.MDB")); },
        false);
    const struct {
        const char* database;
        const testkit::Pristine& undamaged;
        int cases;
    } databases[] = {{"company", plain, 90},
                     {"company with commits in its -wal", withWal, 30},
                     {"year's reference", year, 100}};
    const QString folder = carpetas.programa() + QStringLiteral("caso");
    for (const auto& [database, undamaged, cases] : databases) {
        int lossless = 0;
        for (int n = 0; n < cases; ++n) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
            QRandomGenerator random(quint32(n) + 1);
            QByteArray bytes(64, Qt::Uninitialized);
            for (char& byte : bytes) byte = char(random.bounded(256));
            testkit::Draw draw(bytes);
            const testkit::DamagedCopy copy =
                testkit::damagedCopy(undamaged, folder + QStringLiteral("/NOM00001.MDB"), draw);
            std::optional<rt::Error> error;
            QStringList told;
            try {
                told = copiant::ReparaBase(carpetas.datos(), copy.path);
            } catch (const rt::Error& e) {
                error = e;
            }
            dao::DBEngine::Workspaces(0).CloseFile(copy.path);
            const QStringList broken = testkit::brokenPromises(undamaged, copy, error, told);
            EXPECT_TRUE(broken.isEmpty())
                << database << ", case " << n << ": " << copy.damage.done.join("; ").toStdString()
                << "\n  broken: " << broken.join("\n  ").toStdString()
                << "\n  told: " << (error ? error->description() : told.join(" | ")).toStdString();
            lossless += copy.damage.lossless;
        }
        EXPECT_GT(lossless, cases / 5) << database << ": damages that lose no row were drawn";
    }
}

} // namespace
