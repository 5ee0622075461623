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
// The separator of a row's values, which no value of these tables holds.
constexpr QChar kBetweenValues(0x1f);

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
                    rows[rowid] = values.join(kBetweenValues);
                }
                sqlite3_reset(stmt);
            }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

// The names of the file's indexes and checks of a table, as SQLite alone reads them.
QStringList definitionsOf(const QString& file, const QString& table) {
    QStringList names;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT type || ' ' || name FROM sqlite_schema WHERE tbl_name = ? AND type <> "
                               "'table' ORDER BY name",
                               -1, &stmt, nullptr) == SQLITE_OK) {
            const QByteArray name = table.toUtf8();
            sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return names;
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

// The same, but for rows whose key reads damaged on their page and whole in the index: a value may come back
// as the index held it, as it was, when that is told.
testing::AssertionResult holdsAll(const Rows& found, const Rows& wanted, const Rows& before,
                                  const QStringList& told) {
    const bool takenFromIndexes = told.join(u'\n').contains("tomado de sus índices");
    qint64 missing = 0;
    for (const auto& [rowid, values] : wanted) {
        const auto it = found.find(rowid);
        if (it == found.end()) {
            ++missing;
            continue;
        }
        const QStringList got = it->second.split(kBetweenValues), read = values.split(kBetweenValues);
        const QStringList was = before.count(rowid) ? before.at(rowid).split(kBetweenValues) : QStringList();
        for (qsizetype i = 0; i < got.size(); ++i)
            if (got[i] != read.value(i) && !(takenFromIndexes && got[i] == was.value(i))) {
                ++missing;
                break;
            }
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
        EXPECT_TRUE(holdsAll(found, readable, whole, told)) << told.join("\n").toStdString();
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

// Tables as the system's databases hold them, their definitions on several pages, the page that holds one
// table's definition zeroed. Every table whose definition reads comes back whole; every table whose
// definition was lost is made again from the catalog, with its fields and its indexes, and gets back every
// row that reads when its own index still names them or it is the only lost table of its shape that none
// names; rows that several lost tables could hold stay out, and that is told naming them.
TEST_F(DaoTest, ATableWhoseDefinitionIsLostIsMadeAgainFromTheCatalog) {
    const auto definitionOf = [](const QString& table) {
        return QStringLiteral("CREATE TABLE \"%1\" (").arg(table);
    };
    struct Table {
        QString name;
        QStringList codes;
        int requiredAdded = 0; // text fields added, required, once every table holds its rows
    };
    const auto textOnly = [](int tables) {
        std::vector<Table> made;
        for (int t = 0; t < tables; ++t)
            made.push_back({QStringLiteral("Tabla%1").arg(t), QStringList(8, "40")});
        return made;
    };
    // Text fields but for one date, whose place tells the tables apart.
    const auto dated = [](const QString& name, int date) {
        QStringList codes(10, "40");
        codes[date] = "F08";
        return Table{name, codes};
    };
    const auto ofTheirOwnShapes = [&](const QString& twin) {
        std::vector<Table> made;
        for (int t = 0; t < 9; ++t) {
            made.push_back(dated(QStringLiteral("Tabla%1").arg(t), t));
            if (t == 5 && !twin.isEmpty()) made.push_back(dated(twin, t));
        }
        return made;
    };
    // The checks of fields added to a table whose definition reads, and to one whose definition is lost, on
    // the last page of the definitions.
    const auto withFieldsAdded = [&] {
        std::vector<Table> made = ofTheirOwnShapes({});
        made[1].requiredAdded = 1;
        made.push_back(dated("Ultima", 9));
        made.back().requiredAdded = 1;
        return made;
    };
    const struct {
        const char* shape;
        std::vector<Table> tables;
        QStringList zeroed; // the definitions whose pages are zeroed
        QString alsoLost;   // another definition on those pages
    } cases[] = {
        {"tables of their own shapes", ofTheirOwnShapes({}), {definitionOf("Tabla5")}, {}},
        {"two tables of one shape among others",
         ofTheirOwnShapes("Gemela"),
         {definitionOf("Tabla5")},
         definitionOf("Gemela")},
        {"fourteen tables of one shape", textOnly(14), {definitionOf("Tabla7")}, definitionOf("Tabla6")},
        {"required fields added to tables with rows",
         withFieldsAdded(),
         {definitionOf("Ultima"), "Tabla1$campo10$INSERT"},
         "Ultima$campo10$INSERT"},
    };
    constexpr int kRowsEach = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const QString file = path(QString::fromLatin1(c.shape).replace(' ', '_') + ".MDB");
        {
            auto db = dao::DBEngine::CreateDatabase(file);
            for (const Table& t : c.tables) {
                buildTable(*db, t.name, t.codes, {{"PrimaryKey", {"campo0"}, true}, {"ICampo1", {"campo1"}}});
                auto rs = db->OpenRecordset(t.name);
                for (int i = 0; i < kRowsEach; ++i) {
                    std::vector<rt::Variant> values;
                    for (int f = 0; f < t.codes.size(); ++f)
                        values.push_back(
                            t.codes[f] == "F08"
                                ? rt::Variant(rt::Date{37257.0 + i})
                                : rt::Variant(QStringLiteral("%1 de %2, %3").arg(i).arg(t.name).arg(f)));
                    addRow(*rs, values);
                }
            }
            for (const Table& t : c.tables)
                for (int added = 0; added < t.requiredAdded; ++added) {
                    auto def = db->TableDefs()(t.name);
                    dao::Field f = def->CreateField(QStringLiteral("campo%1").arg(t.codes.size() + added),
                                                    dao::dbText, 40);
                    f.setRequired(true);
                    def->Fields().Append(f);
                }
            db->Close();
            dao::DBEngine::Workspaces(0).CloseFile(file);
        }
        std::map<QString, Rows> before;
        std::map<QString, QStringList> definitions;
        for (const Table& t : c.tables) {
            before[t.name] = readByKey(file, t.name, kRowsEach + 10);
            definitions[t.name] = definitionsOf(file, t.name);
        }
        const QByteArray held = testkit::zeroDefinitionPagesHolding(file, c.zeroed);
        const auto lost = [&](const Table& t) { return held.contains(definitionOf(t.name).toUtf8()); };
        if (!c.alsoLost.isEmpty()) {
            ASSERT_TRUE(held.contains(c.alsoLost.toUtf8())) << "the page holds both";
        }
        // Whose index still reads tells its rows apart.
        const auto named = [&](const Table& t) {
            return !held.contains(QStringLiteral("\"%1$PrimaryKey\"").arg(t.name).toUtf8()) ||
                   !held.contains(QStringLiteral("\"%1$ICampo1\"").arg(t.name).toUtf8());
        };
        // The lost tables of each shape that no index of their own names, in the order they were made.
        std::map<QStringList, QStringList> lostOfShape;
        for (const Table& t : c.tables)
            if (lost(t) && !named(t)) lostOfShape[t.codes] << t.name;
        ASSERT_LT(lostOfShape.size() + 1, c.tables.size()) << "the definitions are on several pages";

        const QStringList told = dao::DBEngine::RepairDatabase(file);
        const QString whole = told.join('\n');
        auto db = dao::DBEngine::OpenDatabase(file);
        for (const Table& t : c.tables) {
            SCOPED_TRACE(t.name.toStdString());
            const auto def = db->TableDefs()(t.name);
            ASSERT_TRUE(def) << whole.toStdString();
            ASSERT_EQ(def->Fields().Count(), t.codes.size() + t.requiredAdded);
            for (int f = int(t.codes.size()); f < def->Fields().Count(); ++f) {
                EXPECT_EQ(def->Fields()(f).Type(), dao::dbText) << f;
                EXPECT_TRUE(def->Fields()(f).Required()) << f;
            }
            for (int f = 0; f < t.codes.size(); ++f) {
                EXPECT_EQ(def->Fields()(f).Type(), t.codes[f] == "F08" ? dao::dbDate : dao::dbText) << f;
                if (t.codes[f] != "F08") {
                    EXPECT_EQ(def->Fields()(f).Size(), 40) << f;
                }
            }
            ASSERT_EQ(def->Indexes().Count(), 2);
            EXPECT_TRUE(def->Indexes()("PrimaryKey")->Primary());
            EXPECT_FALSE(def->Indexes()("ICampo1")->Primary());
            EXPECT_EQ(definitionsOf(file, t.name), definitions[t.name]) << "the same indexes and checks";
            const QStringList& shapeMates = lostOfShape[t.codes];
            const bool placed = !lost(t) || named(t) || shapeMates.size() == 1;
            EXPECT_EQ(readByKey(file, t.name, kRowsEach + 10), placed ? before[t.name] : Rows());
            if (!lost(t)) continue;
            const QString made =
                QStringLiteral("La definición de la tabla %1 no se ha podido leer: la tabla se ha "
                               "hecho de nuevo con sus campos y sus índices, ")
                    .arg(t.name);
            EXPECT_TRUE(told.contains(
                made +
                (placed ? QStringLiteral("y se han recuperado %1 filas que se han leído del fichero.")
                              .arg(kRowsEach)
                        : QStringLiteral("pero no se ha encontrado ninguna fila que se sepa que es suya."))))
                << whole.toStdString();
            if (placed) {
                // The index made again finds its rows.
                auto rs = def->OpenRecordset();
                rs->setIndex("PrimaryKey");
                rs->Seek("=", rs->value(0));
                EXPECT_FALSE(rs->NoMatch());
            }
        }
        for (const auto& [shape, names] : lostOfShape)
            if (names.size() > 1) {
                EXPECT_TRUE(
                    told.contains(QStringLiteral("No se sabe de cuál de las tablas %1 o %2 son %3 filas que "
                                                 "se han leído del fichero: no se han recuperado.")
                                      .arg(names.mid(0, names.size() - 1).join(", "), names.back())
                                      .arg(kRowsEach * names.size())))
                    << whole.toStdString();
            }
        EXPECT_FALSE(whole.contains("No se sabe de qué tabla")) << whole.toStdString();
        EXPECT_FALSE(whole.contains("no se ha podido hacer de nuevo")) << whole.toStdString();
        EXPECT_FALSE(whole.contains("dao_")) << whole.toStdString();
        db->Close();
        dao::DBEngine::Workspaces(0).CloseFile(file);
    }
}

} // namespace
