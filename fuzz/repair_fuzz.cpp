// The database engine's repair under libFuzzer, over a company database as the payroll program fills one
// (every table of the shipped schema, with its indexes and the engine's catalog, some of its commits left
// in a -wal for a third of the inputs, grown to some 11,700 rows with a work table without an index for
// another third): each input draws up to three damages of every kind a file meets (fields of its header,
// leaves, pages above leaves, indexes, the free list, the definitions, a memo's further pages, two pages
// swapped, a leaf reached from two trees, its end cut off, a page lost, a unique key repeated), the repair
// runs on the damaged copy, and the undamaged file is the oracle of what it must leave. A broken promise
// stops the run on its input.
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
    testkit::Pristine grown;

    enum class Made { Plain, WithWal, Grown };
    static testkit::Pristine made(const QString& folder, Made how) {
        QDir().mkpath(folder);
        if (how == Made::Grown)
            testkit::buildGrownCompany(folder + u'/', QStringLiteral("NOM00001.MDB"));
        else
            testkit::buildFilledCompany(folder + u'/', QStringLiteral("NOM00001.MDB"), 24);
        if (how == Made::WithWal) testkit::leaveCommitsInWal(folder + QStringLiteral("/NOM00001.MDB"), 20);
        return testkit::Pristine::of(folder + QStringLiteral("/NOM00001.MDB"));
    }
    Fixture()
        : plain(made(folder.filePath(QStringLiteral("limpia")), Made::Plain)),
          withWal(made(folder.filePath(QStringLiteral("con-wal")), Made::WithWal)),
          grown(made(folder.filePath(QStringLiteral("crecida")), Made::Grown)) {}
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
    const quint32 which = draw.below(3);
    const testkit::Pristine& pristine = which == 0 ? f.plain : which == 1 ? f.withWal : f.grown;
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
