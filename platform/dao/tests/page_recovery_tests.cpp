// A repair loses no row that reads: whatever pages of a database are damaged (two leaves of one table, the
// page above them, pages of the definitions, random bytes, the end of the file), every row that a read by
// its key still finds comes back, and no row the file does not hold.
#include "fixture.h"

#include "testkit/damaged_pages.h"

#include <QFile>
#include <QRandomGenerator>
#include <map>
#include <sqlite3.h>

namespace {

using namespace dao_test;

using Rows = std::map<qint64, QString>;

// The rows of a table read by SQLite alone, each by its key: those that still read, with their values.
Rows readByKey(const QString& file, const QString& table, qint64 upTo) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray sql = ("SELECT * FROM \"" + table + "\" WHERE rowid = ?").toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK)
            for (qint64 rowid = 0; rowid <= upTo; ++rowid) {
                sqlite3_bind_int64(stmt, 1, rowid);
                if (sqlite3_step(stmt) == SQLITE_ROW) {
                    QStringList values;
                    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                        values << (sqlite3_column_type(stmt, i) == SQLITE_NULL
                                       ? QStringLiteral("<null>")
                                       : QString::fromUtf8(
                                             reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))));
                    rows[rowid] = values.join(u'|');
                }
                sqlite3_reset(stmt);
            }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

// Every row of `wanted` is in `found` with the same values.
testing::AssertionResult holdsAll(const Rows& found, const Rows& wanted) {
    qint64 missing = 0;
    for (const auto& [rowid, values] : wanted) {
        const auto it = found.find(rowid);
        if (it == found.end() || it->second != values) ++missing;
    }
    if (missing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << missing << " of " << wanted.size() << " rows not found";
}

// No row of `found` but those of `held`.
testing::AssertionResult nothingBut(const Rows& found, const Rows& held) {
    for (const auto& [rowid, values] : found)
        if (!held.count(rowid)) return testing::AssertionFailure() << "row " << rowid << " never existed";
    return testing::AssertionSuccess();
}

constexpr int kRows = 600;
constexpr int kOthers = 200;

class PageRecovery : public DaoTest {
protected:
    // T: three fields, an index, rows for a dozen pages; U: one field, no index; closed everywhere.
    void SetUp() override {
        auto db = create("A.MDB");
        buildTable(*db, "T", {"60", "20", "10"}, {{"ICampo0", {"campo0"}}});
        buildTable(*db, "U", {"30"});
        auto t = db->OpenRecordset("T");
        auto u = db->OpenRecordset("U");
        dao::DBEngine::Workspaces(0).BeginTrans();
        for (int i = 0; i < kRows; ++i)
            addRow(*t, {QStringLiteral("fila %1 ").arg(i, 4, 10, QChar('0')).leftJustified(60, 'x'),
                        QString::number(i * 7), i % 3 ? rt::Variant(QStringLiteral("otro")) : rt::Variant()});
        for (int i = 0; i < kOthers; ++i) addRow(*u, {QStringLiteral("de U %1").arg(i)});
        dao::DBEngine::Workspaces(0).CommitTrans();
        t.reset();
        u.reset();
        db->Close();
        dao::DBEngine::Workspaces(0).CloseFile(path("A.MDB"));
        whole = readByKey(path("A.MDB"), "T", kRows + 10);
        others = readByKey(path("A.MDB"), "U", kOthers + 10);
        ASSERT_EQ(whole.size(), std::size_t(kRows));
    }
    QByteArray contents() const {
        QFile f(path("A.MDB"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QByteArray& bytes) const {
        QFile f(path("A.MDB"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    Rows whole;
    Rows others;
};

TEST_F(PageRecovery, EveryRowThatReadsComesBackAndNoOther) {
    const auto leaves = [&] { return testkit::pagesOfTree(path("A.MDB"), "T", "leaf"); };
    const struct {
        const char* shape;
        std::function<qint64()> damage; // how many rows were lost; -1 for those of the cut
    } cases[] = {
        {"two bad leaves in one table",
         [&] {
             const auto pages = leaves();
             const auto first = pages[pages.size() / 3], second = pages[2 * pages.size() / 3];
             testkit::spoilPage(path("A.MDB"), first.number);
             testkit::spoilPage(path("A.MDB"), second.number);
             return qint64(first.cells + second.cells);
         }},
        {"a broken page above the leaves",
         [&] {
             for (const auto& page : testkit::pagesOfTree(path("A.MDB"), "T", "internal"))
                 testkit::spoilPage(path("A.MDB"), page.number);
             return qint64(0);
         }},
        {"a file cut in the middle of a page",
         [&] {
             const QByteArray bytes = contents();
             write(bytes.left(bytes.size() * 2 / 3 + 1000));
             return qint64(-1);
         }},
    };
    const QByteArray pristine = contents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        write(pristine);
        QFile::remove(path("A.MDB") + ".DAÑADA");
        const qint64 lost = c.damage();
        const Rows readable = readByKey(path("A.MDB"), "T", kRows + 10);
        const QStringList told = dao::DBEngine::RepairDatabase(path("A.MDB"));
        dao::DBEngine::CheckDatabase(path("A.MDB"));
        const Rows found = readByKey(path("A.MDB"), "T", kRows + 10);
        EXPECT_TRUE(holdsAll(found, readable));
        EXPECT_TRUE(nothingBut(found, whole));
        if (lost == 0) {
            EXPECT_EQ(found.size(), whole.size());
            EXPECT_EQ(told, QStringList()) << told.join('\n').toStdString();
            EXPECT_FALSE(QFile::exists(path("A.MDB") + ".DAÑADA")) << "nothing lost, nothing kept";
        } else if (lost > 0) {
            EXPECT_EQ(qint64(found.size()), kRows - lost);
            ASSERT_FALSE(told.isEmpty());
            EXPECT_EQ(told.front(), QStringLiteral("De la tabla T se han recuperado %1 filas; %2 filas no se "
                                                   "han podido leer.")
                                        .arg(kRows - lost)
                                        .arg(lost));
            EXPECT_TRUE(QFile::exists(path("A.MDB") + ".DAÑADA"));
        } else {
            EXPECT_FALSE(found.count(0)) << "no row made of the zeros past the end";
            ASSERT_FALSE(told.isEmpty());
            EXPECT_TRUE(told.front().startsWith("El fichero está cortado")) << told.front().toStdString();
        }
        const Rows foundU = readByKey(path("A.MDB"), "U", kOthers + 10);
        EXPECT_TRUE(nothingBut(foundU, others));
        if (lost >= 0) {
            EXPECT_EQ(foundU, others) << "U untouched";
        }
        for (const QString& line : told) EXPECT_FALSE(line.contains("dao_")) << line.toStdString();
    }
}

// Random bytes spoilt on pages of the rows, their indexes and the catalog: whatever a read by key still
// finds comes back, and nothing that was never there.
TEST_F(PageRecovery, RandomDamageLosesNoRowThatReads) {
    const QByteArray pristine = contents();
    const int pageSize = 4096;
    const int pages = int(pristine.size() / pageSize);
    int lostSome = 0;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        QByteArray damaged = pristine;
        for (int spoilt = 0; spoilt < 3; ++spoilt) {
            const int page = 1 + random.bounded(pages - 1); // never the first, where the definitions are
            const int length = 4 + random.bounded(60);
            const int at = page * pageSize + random.bounded(pageSize - length);
            for (int i = 0; i < length; ++i) damaged[at + i] = char(random.bounded(256));
        }
        write(damaged);
        const Rows readable = readByKey(path("A.MDB"), "T", kRows + 10);
        const Rows readableU = readByKey(path("A.MDB"), "U", kOthers + 10);
        QStringList told;
        try {
            told = dao::DBEngine::RepairDatabase(path("A.MDB"));
        } catch (const rt::Error& error) {
            ADD_FAILURE() << error.description().toStdString();
            continue;
        }
        dao::DBEngine::CheckDatabase(path("A.MDB"));
        const Rows found = readByKey(path("A.MDB"), "T", kRows + 10);
        EXPECT_TRUE(holdsAll(found, readable));
        EXPECT_TRUE(nothingBut(found, whole));
        const Rows foundU = readByKey(path("A.MDB"), "U", kOthers + 10);
        EXPECT_TRUE(holdsAll(foundU, readableU));
        EXPECT_TRUE(nothingBut(foundU, others));
        lostSome += found.size() < whole.size();
        QFile::remove(path("A.MDB") + ".DAÑADA");
    }
    EXPECT_GT(lostSome, 0) << "the damage reached rows";
}

// The catalog's description of the fields lost: each field keeps its type and width, read from its
// table's definition, instead of turning into text of 255.
TEST_F(PageRecovery, FieldsKeepTheirTypesAndWidthsWhenTheirCatalogRowsAreLost) {
    for (const auto& page : testkit::pagesOfTree(path("A.MDB"), "dao_fields", "leaf"))
        testkit::spoilPage(path("A.MDB"), page.number);
    const QStringList told = dao::DBEngine::RepairDatabase(path("A.MDB"));
    for (const QString& line : told) EXPECT_FALSE(line.contains("dao_")) << line.toStdString();
    auto db = dao::DBEngine::OpenDatabase(path("A.MDB"));
    const auto t = db->TableDefs()("T");
    ASSERT_EQ(t->Fields().Count(), 3);
    for (const auto& [field, size] : {std::pair{0, 60}, {1, 20}, {2, 10}}) {
        EXPECT_EQ(t->Fields()(field).Type(), dao::dbText) << field;
        EXPECT_EQ(t->Fields()(field).Size(), size) << field;
        EXPECT_TRUE(t->Fields()(field).AllowZeroLength()) << field;
    }
    EXPECT_EQ(db->TableDefs()("U")->Fields()(0).Size(), 30);
    EXPECT_EQ(db->TableDefs()("T")->RecordCount(), kRows);
}

// Many tables, their definitions on several pages, one of which cannot be read: every other table is made
// again with all its rows, and each table whose definition was lost is named, from the catalog.
TEST_F(DaoTest, ABadPageOfTheDefinitionsLosesOnlyTheTablesDefinedOnIt) {
    constexpr int kTables = 14;
    {
        auto db = create("B.MDB");
        QStringList codes;
        for (int i = 0; i < 24; ++i) codes << "40";
        for (int t = 0; t < kTables; ++t) {
            const QString name = QStringLiteral("Tabla%1").arg(t);
            buildTable(*db, name, codes, {{"ICampo0", {"campo0"}}});
            auto rs = db->OpenRecordset(name);
            for (int i = 0; i < 20; ++i) addRow(*rs, {QStringLiteral("%1 de %2").arg(i).arg(name)});
        }
        db->Close();
        dao::DBEngine::Workspaces(0).CloseFile(path("B.MDB"));
    }
    const auto leaves = testkit::pagesOfTree(path("B.MDB"), "sqlite_schema", "leaf");
    ASSERT_GE(leaves.size(), 3u);
    testkit::spoilPage(path("B.MDB"), leaves[leaves.size() / 2].number);

    const QStringList told = dao::DBEngine::RepairDatabase(path("B.MDB"));
    auto db = dao::DBEngine::OpenDatabase(path("B.MDB"));
    int made = 0;
    for (int t = 0; t < kTables; ++t) {
        const QString name = QStringLiteral("Tabla%1").arg(t);
        const QString lost =
            QStringLiteral("La tabla %1 no se ha podido leer: se han perdido su definición y sus filas.").arg(name);
        if (!told.contains(lost)) {
            EXPECT_EQ(db->TableDefs()(name)->RecordCount(), 20) << name.toStdString();
            EXPECT_EQ(db->TableDefs()(name)->Fields()(0).Size(), 40) << name.toStdString();
            ++made;
        }
    }
    EXPECT_GE(made, kTables - 3) << told.join('\n').toStdString();
    EXPECT_LT(made, kTables) << "the page held definitions";
    for (const QString& line : told) EXPECT_FALSE(line.contains("dao_")) << line.toStdString();
}

} // namespace
