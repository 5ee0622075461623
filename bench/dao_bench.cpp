/*
 * Times the engine's seeks, table walks and wide inserts beside the same work done by direct
 * SQLite calls, in pairs of benchmarks. Both sides work on one shared pair of databases, built on
 * the first call of files() and kept until the process ends. Each benchmark opens its recordset or
 * prepares its statement before its timed loop, so the building and the setup stay out of the
 * figures. The two seek benchmarks draw the same keys, and the two walks check that they saw all
 * the rows. The wide inserts leave their rows behind, so the Wide tables grow from one call to the
 * next.
 */
#include "platform/dao/dao.h"
#include "tamano.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>

namespace {

// The keys have six digits, so this must stay at or below 1,000,000 for the text order to match
// the number order.
const int Rows = bench_tamano::Tamano(100000, 2000);
constexpr int WideFields = 180;

// Zero padding makes text order equal number order: 42 gives "000042", which sorts before
// "000100", where plain "42" would sort after "100".
QString key(int i) {
    return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
}

// One folder per run holding the engine's database and a plain SQLite twin with the same rows.
struct Files {
    // Declared first, so it is destroyed last: the destructor's body closes the plain database,
    // then db is released, and the folder is removed after both.
    QTemporaryDir dir;
    std::shared_ptr<dao::Database> db;
    sqlite3* plain = nullptr;

    Files() {
        db = dao::DBEngine::CreateDatabase(dir.filePath("BENCH.MDB"));
        auto table = db->CreateTableDef("T");
        for (int i = 0; i < 3; ++i) {
            auto f = table->CreateField(QStringLiteral("campo%1").arg(i), dao::dbText, 30);
            f.setAllowZeroLength(true);
            table->Fields().Append(f);
        }
        // The primary index on campo0 is the one the seeks and the ordered walk choose by name;
        // its twin in the plain database is a unique index of the same name.
        auto index = table->CreateIndex("ICampo0");
        index->setPrimary(true);
        index->Fields().Append(index->CreateField("campo0"));
        table->Indexes().Append(index);
        db->TableDefs().Append(table);

        auto wide = db->CreateTableDef("Wide");
        for (int i = 0; i < WideFields; ++i) {
            auto f = wide->CreateField(QStringLiteral("campo%1").arg(i), dao::dbText, 20);
            f.setAllowZeroLength(true);
            wide->Fields().Append(f);
        }
        db->TableDefs().Append(wide);

        sqlite3_open(dir.filePath("PLAIN.DB").toUtf8().constData(), &plain);
        QString wideColumns;
        // The comma goes before every column but the first, giving "campo0 TEXT,campo1 TEXT" and
        // so on up to campo179.
        for (int i = 0; i < WideFields; ++i)
            wideColumns += QStringLiteral("%1campo%2 TEXT").arg(i ? "," : "").arg(i);
        sqlite3_exec(plain,
                     ("PRAGMA synchronous=NORMAL; CREATE TABLE T(campo0 TEXT, campo1 TEXT, campo2 TEXT);"
                      "CREATE UNIQUE INDEX ICampo0 ON T(campo0); CREATE TABLE Wide(" +
                      wideColumns.toStdString() + ")")
                         .c_str(),
                     nullptr, nullptr, nullptr);

        // The same rows in both, in a shuffled order so the index order is not the insertion order.
        std::vector<int> order(Rows);
        for (int i = 0; i < Rows; ++i) order[std::size_t(i)] = i;
        // The fixed seed gives the same insertion order on each run of one build, so that figures
        // from different runs compare.
        std::shuffle(order.begin(), order.end(), std::mt19937(7));
        // Each side loads its rows inside one transaction; without it, SQLite would commit after
        // every insert and the load would take far longer.
        dao::DBEngine::Workspaces(0).BeginTrans();
        db->Execute("DELETE * FROM T");
        auto rs = db->OpenRecordset("T");
        sqlite3_exec(plain, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(plain, "INSERT INTO T VALUES (?, ?, ?)", -1, &insert, nullptr);
        for (int i : order) {
            const QString k = key(i);
            rs->AddNew();
            rs->setValue(0, k);
            rs->setValue(1, "nombre " + k);
            rs->setValue(2, "x");
            rs->Update();
            const QByteArray kb = k.toUtf8(), nb = ("nombre " + k).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, as kb and nb end with this pass of the
            // loop. The literal "x" below lives as long as the program and needs no copy.
            sqlite3_bind_text(insert, 1, kb.constData(), int(kb.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, nb.constData(), int(nb.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, "x", 1, SQLITE_STATIC);
            sqlite3_step(insert);
            // A stepped statement must be reset before its parameters can be bound again; the next
            // pass overwrites all three.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(plain, "COMMIT", nullptr, nullptr, nullptr);
        rs->Close();
        dao::DBEngine::Workspaces(0).CommitTrans();
    }
    ~Files() { sqlite3_close(plain); }
};

// The static is built by whichever benchmark asks first. Callers reach it before their timed loop,
// since the load of all the rows would otherwise count in the first measurement.
Files& files() {
    static Files f;
    return f;
}

void DaoSeekAndRead(benchmark::State& state) {
    auto rs = files().db->OpenRecordset("T");
    rs->setIndex("ICampo0");
    // The same seed as in PlainSeekAndRead, so both look up the same sequence of keys. The
    // remainder by Rows keeps each key within those loaded, so every seek finds a row.
    std::mt19937 random(1);
    for (auto _ : state) {
        rs->Seek("=", key(int(random() % Rows)));
        benchmark::DoNotOptimize(rs->value(1).toString());
    }
}
BENCHMARK(DaoSeekAndRead);

void PlainSeekAndRead(benchmark::State& state) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(files().plain, "SELECT rowid, campo0, campo1, campo2 FROM T WHERE campo0 = ?", -1,
                       &select, nullptr);
    std::mt19937 random(1);
    for (auto _ : state) {
        // The making of the key and its conversion to UTF-8 are timed too, as the making of the
        // key is on the engine's side.
        const QByteArray k = key(int(random() % Rows)).toUtf8();
        sqlite3_bind_text(select, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
        sqlite3_step(select);
        // Column 2 is campo1, because rowid takes column 0. The text is turned into a QString so
        // that both sides end with the same kind of value.
        benchmark::DoNotOptimize(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 2))));
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
}
BENCHMARK(PlainSeekAndRead);

void DaoMoveNextOverTheTable(benchmark::State& state) {
    auto rs = files().db->OpenRecordset("T");
    rs->setIndex("ICampo0");
    for (auto _ : state) {
        int n = 0;
        // MoveFirst starts each pass again from the lowest key, so one recordset serves all the
        // iterations.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            benchmark::DoNotOptimize(rs->value(0));
            ++n;
        }
        // A walk that stops early or repeats rows would give a meaningless time, so it is reported
        // as an error.
        if (n != Rows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(DaoMoveNextOverTheTable)->Unit(benchmark::kMillisecond);

void PlainStepOverTheTable(benchmark::State& state) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(files().plain, "SELECT rowid, campo0, campo1, campo2 FROM T ORDER BY campo0", -1,
                       &select, nullptr);
    for (auto _ : state) {
        int n = 0;
        // ORDER BY campo0 lets SQLite follow the unique index, the counterpart of the engine's
        // walk by ICampo0.
        while (sqlite3_step(select) == SQLITE_ROW) {
            benchmark::DoNotOptimize(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 1))));
            ++n;
        }
        sqlite3_reset(select);
        if (n != Rows) state.SkipWithError("wrong row count");
    }
    sqlite3_finalize(select);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(PlainStepOverTheTable)->Unit(benchmark::kMillisecond);

void DaoAddNewWideRow(benchmark::State& state) {
    auto rs = files().db->OpenRecordset("Wide");
    std::vector<rt::Variant> values;
    for (int i = 0; i < WideFields; ++i) values.emplace_back(QStringLiteral("valor %1").arg(i));
    // One transaction spans the whole loop and is committed after it, so the time is that of
    // adding rows, without the commit.
    dao::DBEngine::Workspaces(0).BeginTrans();
    for (auto _ : state) {
        rs->AddNew();
        // The values are made before the loop; only their assignment to the 180 fields and the
        // row's update are timed.
        for (int i = 0; i < WideFields; ++i) rs->setValue(i, values[std::size_t(i)]);
        rs->Update();
    }
    dao::DBEngine::Workspaces(0).CommitTrans();
}
BENCHMARK(DaoAddNewWideRow);

void PlainInsertWideRow(benchmark::State& state) {
    QString sql = "INSERT INTO Wide VALUES (";
    for (int i = 0; i < WideFields; ++i) sql += i ? ",?" : "?";
    sql += ")";
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(files().plain, sql.toUtf8().constData(), -1, &insert, nullptr);
    std::vector<QString> values;
    for (int i = 0; i < WideFields; ++i) values.push_back(QStringLiteral("valor %1").arg(i));
    sqlite3_exec(files().plain, "BEGIN", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        for (int i = 0; i < WideFields; ++i) {
            const QByteArray v = values[std::size_t(i)].toUtf8();
            // SQLite numbers parameters from 1 and the vector from 0, so value 0 goes to parameter
            // 1 and value 179 to parameter 180.
            sqlite3_bind_text(insert, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_exec(files().plain, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
}
BENCHMARK(PlainInsertWideRow);

} // namespace
