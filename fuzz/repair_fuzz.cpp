// The database engine's repair under libFuzzer, over a company database as the payroll program fills one
// (every table of the shipped schema, with its indexes and the engine's catalog, some of its commits left
// in a -wal for half the inputs): each input draws up to three damages of every kind a file meets (fields of
// its header, leaves, pages above leaves, indexes, the free list, the definitions, a memo's further pages,
// two pages swapped, a leaf reached from two trees, its end cut off), the repair runs on the damaged copy,
// and the undamaged file is the oracle of what it must leave. A broken promise stops the run on its input.
#include "fuzz/fuzz_support.h"
#include "platform/dao/dao.h"
#include "testkit/filled_company.h"
#include "testkit/repair_oracle.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

struct Fixture {
    QTemporaryDir folder;
    testkit::Pristine plain;
    testkit::Pristine withWal;

    static testkit::Pristine made(const QString& folder, bool wal) {
        QDir().mkpath(folder);
        testkit::buildFilledCompany(folder + u'/', QStringLiteral("NOM00001.MDB"), 24);
        if (wal) testkit::leaveCommitsInWal(folder + QStringLiteral("/NOM00001.MDB"), 20);
        return testkit::Pristine::of(folder + QStringLiteral("/NOM00001.MDB"));
    }
    Fixture()
        : plain(made(folder.filePath(QStringLiteral("limpia")), false)),
          withWal(made(folder.filePath(QStringLiteral("con-wal")), true)) {}
};

// Made before the first input and gone at exit, its folder with it.
Fixture& fixture() {
    static Fixture instance;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& f = fixture();
    testkit::Draw draw(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const testkit::Pristine& pristine = draw.below(2) == 0 ? f.plain : f.withWal;
    const QString folder = f.folder.filePath(QStringLiteral("caso"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const testkit::DamagedCopy copy =
        testkit::damagedCopy(pristine, folder + QStringLiteral("/NOM00001.MDB"), draw);
    std::optional<rt::Error> error;
    QStringList told;
    try {
        told = dao::DBEngine::RepairDatabase(copy.path);
    } catch (const rt::Error& e) {
        error = e;
    }
    dao::DBEngine::Workspaces(0).CloseFile(copy.path);
    const QStringList broken = testkit::brokenPromises(pristine, copy, error, told);
    if (!broken.isEmpty())
        std::fprintf(stderr, "damage: %s\nbroken: %s\ntold: %s\n",
                     qPrintable(copy.damage.done.join(QStringLiteral("; "))),
                     qPrintable(broken.join(QStringLiteral("\n        "))),
                     qPrintable(error ? error->description() : told.join(QStringLiteral(" | "))));
    fuzz::require(broken.isEmpty(),
                  "a repair leaves no less than it found, and removes nothing it could not read");
    return 0;
}
