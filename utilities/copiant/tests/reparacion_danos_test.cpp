// The backup program's repair over damages drawn on a company database as the payroll program fills it: a
// repair never leaves less than it found, and never removes what it could not read.
#include "utilities/copiant/reparacion.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/dao/dao.h"
#include "testkit/filled_company.h"
#include "testkit/repair_oracle.h"

#include <QDir>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A filled company database in a folder of its own, with its commits left in its -wal or not.
testkit::Pristine pristine(const QString& folder, bool wal) {
    QDir().mkpath(folder);
    testkit::buildFilledCompany(folder + u'/', QStringLiteral("NOM00001.MDB"), 24);
    if (wal) testkit::leaveCommitsInWal(folder + QStringLiteral("/NOM00001.MDB"), 20);
    return testkit::Pristine::of(folder + QStringLiteral("/NOM00001.MDB"));
}

TEST(ReparacionDanos, ARepairGivesBackEveryRowThatReadsOrKeepsTheDamagedFileAndSaysSo) {
    CarpetasCopia carpetas;
    const testkit::Pristine plain = pristine(carpetas.programa() + QStringLiteral("limpia"), false);
    const testkit::Pristine withWal = pristine(carpetas.programa() + QStringLiteral("con-wal"), true);
    const QString folder = carpetas.programa() + QStringLiteral("caso");
    constexpr int kCases = 120;
    int lossless = 0;
    for (int n = 0; n < kCases; ++n) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QRandomGenerator random(quint32(n) + 1);
        QByteArray bytes(48, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        testkit::Draw draw(bytes);
        const testkit::DamagedCopy copy = testkit::damagedCopy(
            n % 4 == 3 ? withWal : plain, folder + QStringLiteral("/NOM00001.MDB"), draw);
        std::optional<rt::Error> error;
        QStringList told;
        try {
            told = copiant::ReparaBase(carpetas.datos(), copy.path);
        } catch (const rt::Error& e) {
            error = e;
        }
        dao::DBEngine::Workspaces(0).CloseFile(copy.path);
        const QStringList broken = testkit::brokenPromises(n % 4 == 3 ? withWal : plain, copy, error, told);
        EXPECT_TRUE(broken.isEmpty())
            << "case " << n << ": " << copy.damage.done.join("; ").toStdString()
            << "\n  broken: " << broken.join("\n  ").toStdString()
            << "\n  told: " << (error ? error->description() : told.join(" | ")).toStdString();
        lossless += copy.damage.lossless;
    }
    EXPECT_GT(lossless, kCases / 4) << "damages that lose no row were drawn";
}

} // namespace
