// The database engine's SQL dialect under libFuzzer: each input is read as a statement, as the criteria of a
// Find, as a filter and as a sort, over a small database. An engine error is a fine answer to any text;
// anything else that escapes, and every crash, hang or sanitizer report, is a fault.
#include "fuzz/fuzz_support.h"
#include "platform/dao/dao.h"

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

struct Fixture {
    QTemporaryDir folder;
    std::shared_ptr<dao::Database> db;
    std::shared_ptr<dao::Recordset> rows; // a dynaset over Listados, for Find, Filter and Sort

    Fixture() {
        db = dao::DBEngine::CreateDatabase(folder.filePath("NOM00001.MDB"));
        db->Execute("CREATE TABLE Listados (campo0 TEXT(5), campo1 TEXT(20), campo2 DATETIME, campo3 MEMO, "
                    "campo4 DOUBLE, CONSTRAINT Clave PRIMARY KEY (campo0))");
        db->Execute("CREATE INDEX ICampo1 ON Listados (campo1)");
        db->Execute("INSERT INTO Listados VALUES ('00001', 'ANA', #01/31/2005#, 'nota', 1.5)");
        db->Execute("INSERT INTO Listados VALUES ('00002', 'Luis', #12/01/2004#, NULL, -3)");
        db->Execute("INSERT INTO Listados (campo0, campo1) VALUES ('00003', 'MUÑOZ')");
        db->Execute("CREATE TABLE Bajas (campo0 TEXT(5))");
        db->Execute("INSERT INTO Bajas VALUES ('00002')");
        db->CreateQueryDef("Activos",
                           "SELECT * FROM Listados WHERE campo0 NOT IN (SELECT campo0 FROM Bajas)");
        db->CreateQueryDef("Bucle", "SELECT * FROM Bucle");
        rows = db->OpenRecordset("SELECT * FROM Listados ORDER BY campo0");
    }
};

// Made before the first input and gone at exit, its folder with it.
Fixture& fixture() {
    static Fixture instance;
    return instance;
}

} // namespace

using fuzz::errorsAllowed;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::textOf(data, size);
    Fixture& f = fixture();
    errorsAllowed([&] { f.db->OpenRecordset(text, dao::dbOpenSnapshot); });
    // Changes are undone, so that every input meets the same database.
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    workspace.BeginTrans();
    errorsAllowed([&] { f.db->Execute(text); });
    workspace.Rollback();
    errorsAllowed([&] { f.rows->FindFirst(text); });
    errorsAllowed([&] {
        f.rows->setFilter(text);
        f.rows->OpenRecordset();
    });
    f.rows->setFilter({});
    errorsAllowed([&] {
        f.rows->setSort(text);
        f.rows->OpenRecordset();
    });
    f.rows->setSort({});
    return 0;
}
