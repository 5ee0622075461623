// A damaged database made again from what can be read of it by the repair and the compaction: an index
// that cannot be read, rows past a page that cannot, a file cut short; what was lost is told.
#include "fixture.h"

#include "testkit/damaged_pages.h"
#include "testkit/failing_disk.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {

using namespace dao_test;

constexpr int kRows = 600;

class Rebuild : public DaoTest {
protected:
    // Table T of one text field indexed, with rows enough for many pages; closed everywhere.
    void SetUp() override {
        auto db = create("A.MDB");
        buildTable(*db, "T", {"60"}, {{"ICampo0", {"campo0"}}});
        auto rs = db->OpenRecordset("T");
        dao::DBEngine::Workspaces(0).BeginTrans();
        for (int i = kRows - 1; i >= 0; --i) addRow(*rs, {fila(i)});
        dao::DBEngine::Workspaces(0).CommitTrans();
        rs.reset();
        db->Close();
        dao::DBEngine::Workspaces(0).CloseFile(path("A.MDB"));
    }
    static QString fila(int i) {
        return QStringLiteral("fila %1 ").arg(i, 4, 10, QChar('0')).leftJustified(60, 'x');
    }
    // The rows of T in the order of its index, through the index.
    QStringList porIndice(const QString& name) {
        auto db = dao::DBEngine::OpenDatabase(path(name));
        auto rs = db->OpenRecordset("T");
        rs->setIndex("ICampo0");
        const QStringList rows = column(*rs, 0);
        rs.reset();
        db->Close();
        return rows;
    }
    QStringList todas() const {
        QStringList rows;
        for (int i = 0; i < kRows; ++i) rows << fila(i);
        return rows;
    }
};

// The check finds the index unreadable; the repair and the compaction make it again from the rows, all of
// them kept, and tell no loss.
TEST_F(Rebuild, AnIndexThatCannotBeReadIsMadeAgainFromTheRows) {
    testkit::spoilIndexesOf(path("A.MDB"), "T");
    EXPECT_EQ(testkit::raisedError([&] { dao::DBEngine::CheckDatabase(path("A.MDB")); }), 3049);
    ASSERT_TRUE(QFile::copy(path("A.MDB"), path("B.MDB")));
    EXPECT_EQ(dao::DBEngine::RepairDatabase(path("A.MDB")), QStringList());
    EXPECT_EQ(dao::DBEngine::CompactDatabase(path("B.MDB"), path("C.MDB")), QStringList());
    for (const char* name : {"A.MDB", "C.MDB"}) {
        dao::DBEngine::CheckDatabase(path(name));
        EXPECT_EQ(porIndice(name), todas()) << name;
    }
}

// The rows before and after a page that cannot be read are kept, those of the page are told lost, counted
// by the index that still names them, the damaged file is kept beside, named, with the advice to restore a
// copy.
TEST_F(Rebuild, RowsAroundAPageThatCannotBeReadAreKeptAndTheLossTold) {
    const int perdidas = testkit::spoilRowsOf(path("A.MDB"), "T");
    ASSERT_GT(perdidas, 0);
    const int quedan = kRows - perdidas;
    QFile original(path("A.MDB"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray danada = original.readAll();
    original.close();
    EXPECT_EQ(dao::DBEngine::RepairDatabase(path("A.MDB")),
              (QStringList{QStringLiteral("De la tabla T se han recuperado %1 filas; %2 filas no se han podido "
                                          "leer.")
                               .arg(quedan)
                               .arg(perdidas),
                           "La base de datos dañada se ha guardado tal como estaba en " + path("A.MDB") +
                               ".DAÑADA.",
                           "Lo que no se ha podido leer solo se recupera restaurando una copia de seguridad."}));
    dao::DBEngine::CheckDatabase(path("A.MDB"));
    const QStringList rows = porIndice("A.MDB");
    EXPECT_EQ(rows.size(), quedan);
    EXPECT_TRUE(rows.contains(fila(0)) && rows.contains(fila(kRows - 1))) << "from both ends";
    QFile kept(path("A.MDB") + ".DAÑADA");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll() == danada) << "kept as it was";
}

// A file cut short is told as cut and damaged: what reads of it is kept, or, when not even its tables'
// definitions read, nothing is made and a copy is to be restored; never an unknown format.
TEST_F(Rebuild, AFileCutShortIsToldAsDamaged) {
    const QByteArray entera = [&] {
        QFile f(path("A.MDB"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const auto corta = [&](qsizetype bytes) {
        QFile f(path("A.MDB"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(entera.left(bytes));
    };
    const QString cortado =
        QStringLiteral("el fichero está cortado: tiene %1 bytes de los %2 de la base de datos");

    corta(entera.size() / 2);
    const QStringList perdido = dao::DBEngine::RepairDatabase(path("A.MDB"));
    ASSERT_FALSE(perdido.isEmpty());
    EXPECT_EQ(perdido.front(), "E" + cortado.arg(entera.size() / 2).arg(entera.size()).mid(1) + ".");
    EXPECT_TRUE(perdido.last().contains("restaurando una copia de seguridad"));
    dao::DBEngine::CheckDatabase(path("A.MDB"));
    const qsizetype quedan = porIndice("A.MDB").size();
    EXPECT_TRUE(quedan > 0 && quedan < kRows) << quedan;

    corta(2000);
    try {
        dao::DBEngine::RepairDatabase(path("A.MDB"));
        ADD_FAILURE() << "repaired";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 3049);
        EXPECT_EQ(
            error.description(),
            "La base de datos " + path("A.MDB") + " está dañada (" + cortado.arg(2000).arg(entera.size()) +
                "): no se puede leer ni la definición de sus tablas, y no se ha podido reparar. Restaure "
                "su última copia de seguridad.");
    }
    EXPECT_EQ(QFileInfo(path("A.MDB")).size(), 2000) << "left as it was";
}

} // namespace

namespace {

// A disk that fills while the database is made again: told as a full disk naming the database, never the
// hidden file it was being made in, and the database stays as it was, with nothing left beside it.
TEST_F(Rebuild, AFullDiskIsToldNamingTheDatabase) {
    testkit::spoilRowsOf(path("A.MDB"), "T");
    QFile file(path("A.MDB"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    for (const int nth : {1, 3, 8}) {
        SCOPED_TRACE(nth);
        testkit::FailingDisk disk;
        disk.failWrite(nth, SQLITE_FULL);
        try {
            dao::DBEngine::RepairDatabase(path("A.MDB"));
            ADD_FAILURE() << "repaired on a full disk";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 61);
            EXPECT_EQ(error.description(),
                      "Disco lleno: no hay espacio en el disco para reparar o compactar la base de datos " +
                          path("A.MDB") +
                          ". Libere espacio en el disco y repita la operación; la base de datos queda como "
                          "estaba.");
        }
        EXPECT_TRUE(disk.failed());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == before);
        file.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"A.MDB"});
    }
}

} // namespace
