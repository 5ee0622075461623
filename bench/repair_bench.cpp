// The repair of a damaged company database by the backup program's engine as the file grows (one leaf of its
// largest table spoilt, so that the file is made again from its pages), beside plain SQLite's VACUUM INTO of
// the same file undamaged, each in a process of its own: the memory each takes beyond what its process held
// at its start, and its time. The repair streams the rows it reads into the new file, so its memory stays
// flat as the file grows, as SQLite's own copy does.

#include "platform/dao/collation.h"
#include "platform/dao/dao.h"
#include "tamano.h"
#include "testkit/damaged_pages.h"
#include "testkit/filled_company.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A field of this process's status, in kB.
long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLong();
    return 0;
}

struct Measured {
    double seconds = 0;
    double grownMb = 0;
};

// The work run in a child process: how long it took and how far its resident memory grew at its peak.
Measured inChild(const std::function<void()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        const long before = statusKb("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        bool done = true;
        try {
            work();
        } catch (...) {
            done = false;
        }
        Measured m{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                   double(statusKb("VmHWM:") - before) / 1024.0};
        if (!done) m.seconds = -1;
        const ssize_t written = ::write(pipe[1], &m, sizeof m);
        ::_exit(written == sizeof m ? 0 : 1);
    }
    ::close(pipe[1]);
    Measured m;
    const ssize_t read = ::read(pipe[0], &m, sizeof m);
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (read != sizeof m || m.seconds < 0) throw std::runtime_error("the work failed");
    return m;
}

void run(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(why);
    }
}

// A filled company database grown to about `megabytes` by listing rows, as a company of many years holds.
void grown(const QString& folder, const QString& file, int megabytes) {
    testkit::buildFilledCompany(folder, file, 24);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((folder + file).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error("the database does not open");
    dao::detail::registerCollation(db);
    const QByteArray fill =
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO "
            "ListadosNOM SELECT printf('%06d', i), printf('L%05d', i % 997), printf('CONCEPTO %d', i), "
            "'MUÑOZ GARCÍA', printf('%d', i % 31), printf('%d', i % 12), 'OFICIAL 1ª', 'S.L.', NULL, "
            "'', 'EUROS', 'MADRID', 'CONVENIO DEL METAL', 'ÁVILA', 'PEÑA', 'CAMIÓN', 'JOSÉ', 'ÑANDÚ', "
            "'000125', '28015' FROM n")
            .arg(qint64(megabytes) * 1024 * 1024 / 400)
            .toUtf8();
    run(db, "BEGIN");
    run(db, fill.constData());
    run(db, "COMMIT");
    sqlite3_close(db);
}

void copy(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy");
}

void BM_ReparacionMemoriaPlana(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    grown(folder, QStringLiteral("SANA.MDB"), int(state.range(0)));
    copy(folder + QStringLiteral("SANA.MDB"), folder + QStringLiteral("DANADA.MDB"));
    testkit::spoilRowsOf(folder + QStringLiteral("DANADA.MDB"), QStringLiteral("ListadosNOM"));
    const QString work = folder + QStringLiteral("NOM00001.MDB");
    Measured repair, vacuum;
    for (auto _ : state) {
        copy(folder + QStringLiteral("DANADA.MDB"), work);
        for (const QString& old :
             QDir(dir.path()).entryList({QStringLiteral("NOM00001.MDB.*"), QStringLiteral("COPIA.MDB")}))
            QFile::remove(folder + old);
        const Measured r = inChild([&] { dao::DBEngine::RepairDatabase(work); });
        const Measured v = inChild([&] {
            sqlite3* db = nullptr;
            sqlite3_open_v2((folder + QStringLiteral("SANA.MDB")).toUtf8().constData(), &db,
                            SQLITE_OPEN_READONLY, nullptr);
            dao::detail::registerCollation(db);
            run(db, ("VACUUM INTO '" + folder + QStringLiteral("COPIA.MDB'")).toUtf8().constData());
            sqlite3_close(db);
        });
        state.SetIterationTime(r.seconds);
        repair.seconds += r.seconds;
        vacuum.seconds += v.seconds;
        repair.grownMb = std::max(repair.grownMb, r.grownMb);
        vacuum.grownMb = std::max(vacuum.grownMb, v.grownMb);
    }
    state.counters["fichero_MB"] =
        double(QFileInfo(folder + QStringLiteral("SANA.MDB")).size()) / (1024.0 * 1024.0);
    state.counters["memoria_reparacion_MB"] = repair.grownMb;
    state.counters["memoria_VACUUM_MB"] = vacuum.grownMb;
    state.counters["veces_VACUUM"] = repair.seconds / vacuum.seconds;
}
BENCHMARK(BM_ReparacionMemoriaPlana)
    ->Apply([](benchmark::internal::Benchmark* b) {
        bench_tamano::Argumentos(b, {16, 64, 192}, {2, 8});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench_tamano::Pequeno() ? 1 : 3);

} // namespace

BENCHMARK_MAIN();
