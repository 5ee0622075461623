/*
 * Runs the Data control on a real database file and judges it mostly by what a bound DataGrid
 * shows. The fixture creates the file in a temporary folder and puts both controls in one window.
 * Recordsets then reach the control in two ways: from its own properties through Refresh, or
 * opened by the test and handed over with SetRecordset.
 */
#include "platform/dao/dao.h"
#include "platform/forms/data_control.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/ventana.h"
#include "testkit/raised_error.h"

#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// A listing table of three rows, entered out of order, with an index on each field.
class DataControlTest : public testing::Test {
protected:
    DataControlTest() {
        auto db = dao::DBEngine::CreateDatabase(path());
        db->Execute("CREATE TABLE Lista (campo0 TEXT(5), campo1 TEXT(30))");
        db->Execute("CREATE INDEX ICampo0 ON Lista (campo0)");
        db->Execute("CREATE INDEX ICampo1 ON Lista (campo1)");
        // Entry order (00003, 00001, 00002), code order (00001, 00002, 00003) and name order
        // (00003, 00002, 00001) all differ, so the rows shown tell which order is in force.
        for (const auto& [code, name] :
             {std::pair{"00003", "Alonso"}, {"00001", "Perez"}, {"00002", "Gomez"}})
            db->Execute("INSERT INTO Lista VALUES (?, ?)", {rt::Variant(code), rt::Variant(name)});
        db->Close();
        window.add({Tipo::DataGrid, "DBGrid1", -1, 0, 0, 9000, 4000});
        window.add({Tipo::Data, "Data1", -1, 288, 4200, 2400, 324, "Data1"});
        // Bound once, before there is a recordset; the tests change recordsets on the control and
        // never bind the grid again.
        grid().SetDataSource(data());
    }
    QString path() const { return dir.filePath("Listas.mdb"); }
    Data& data() { return window.get<Data>("Data1"); }
    DataGrid& grid() { return window.get<DataGrid>("DBGrid1"); }
    // Reads the cells of the grid, not the recordset, so a check on it covers the binding as well.
    QStringList column(int col) {
        QStringList values;
        for (int r = 0; r < grid().RowCount(); ++r) values << grid().CellText(r, col);
        return values;
    }
    // Refresh comes last because it is the step that opens the recordset from the three
    // properties.
    void open(const QString& source, int type) {
        data().setProp("DatabaseName", path());
        data().setProp("RecordSource", source);
        data().setProp("RecordsetType", type);
        data().Refresh();
    }

    // Declared before the window, so it is destroyed after it: the controls are gone before the
    // folder is removed.
    QTemporaryDir dir;
    Ventana window{"DbGridPendientes"};
};

TEST_F(DataControlTest, RefreshOpensTheRecordSourceAndTheBoundGridShowsIt) {
    // The second source keeps the codes above 00001, Alonso and Gomez, and sorts them by name,
    // which gives 00003 before 00002. The third writes the table name in lower case.
    const struct {
        const char* source;
        int type;
        QStringList codes;
    } cases[] = {
        {"Lista", Data::vbRSTypeTable, {"00003", "00001", "00002"}},
        {"SELECT * FROM Lista WHERE campo0 > '00001' ORDER BY campo1",
         Data::vbRSTypeDynaset,
         {"00003", "00002"}},
        {"select * from lista order by campo0 desc", Data::vbRSTypeSnapShot, {"00003", "00002", "00001"}},
    };
    for (const auto& c : cases) {
        open(c.source, c.type);
        EXPECT_EQ(column(0), c.codes) << c.source;
        EXPECT_EQ(grid().ColumnCaption(1), "campo1");
        // Read after the grid has fetched its rows, so filling the grid must not move the current
        // record.
        EXPECT_EQ(data().Recordset()->value("campo0").toString(), c.codes.first()) << "on the first record";
    }
    EXPECT_EQ(data().Caption(), "Data1");
}

TEST_F(DataControlTest, TheGridFollowsAnIndexChangeOfTheRecordset) {
    // As the listings do: the recordset comes from code, then its index is chosen.
    auto db = dao::DBEngine::OpenDatabase(path());
    data().SetRecordset(db->OpenRecordset("Lista", dao::dbOpenTable));
    data().Recordset()->setIndex("ICampo1");
    data().Refresh(); // without a database name of its own: reads its recordset again
    EXPECT_EQ(column(1), (QStringList{"Alonso", "Gomez", "Perez"}));
    // Set through rows(), the new index reaches the grid without a Refresh, and the recordset
    // itself reports it.
    data().rows().setIndex("ICampo0");
    EXPECT_EQ(column(0), (QStringList{"00001", "00002", "00003"}));
    EXPECT_EQ(data().Recordset()->Index(), "ICampo0");
}

TEST_F(DataControlTest, ARecordsetFromCodeBringsItsOwnColumns) {
    open("Lista", Data::vbRSTypeTable);
    // Marks both columns of the first recordset, so that a setting carried over to the next one
    // can be noticed.
    grid().SetColumnCaption(0, "Código");
    grid().SetColumnWidth(1, 0);
    auto db = dao::DBEngine::OpenDatabase(path());
    data().SetRecordset(db->OpenRecordset("SELECT campo1 AS Nombre FROM Lista ORDER BY campo1"));
    EXPECT_EQ(grid().ColumnCount(), 1);
    EXPECT_EQ(grid().ColumnCaption(0), "Nombre");
    EXPECT_GT(grid().ColumnWidth(0), 0) << "the hidden column of the old recordset is gone";
    EXPECT_EQ(column(0), (QStringList{"Alonso", "Gomez", "Perez"}));
}

TEST_F(DataControlTest, ButtonsMoveThroughTheRecordsetAndStopAtItsEnds) {
    open("Lista", Data::vbRSTypeTable);
    data().Recordset()->setIndex("ICampo0");
    // The presses pick buttons by their place in this list, so it has to come in the order first,
    // previous, next, last. The size is asserted first because a shorter list would be indexed
    // past its end.
    const QList<QToolButton*> buttons = data().findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 4);
    // Previous on 00001 and a second next on 00003 change nothing. The previous that follows gives
    // 00002 at once, so the extra press did not step beyond the last record.
    const struct {
        int button; // first, previous, next, last
        const char* code;
    } presses[] = {{0, "00001"}, {1, "00001"}, {2, "00002"}, {2, "00003"},
                   {2, "00003"}, {1, "00002"}, {3, "00003"}, {0, "00001"}};
    for (const auto& p : presses) {
        buttons[p.button]->click();
        EXPECT_EQ(data().Recordset()->value("campo0").toString(), p.code) << "button " << p.button;
    }
}

TEST_F(DataControlTest, EngineErrorsReachTheCallerAndAnEmptyRecordsetStaysStill) {
    // The type is refused as it is set, while a missing file or table is reported only by Refresh.
    EXPECT_EQ(testkit::raisedError([&] { data().SetRecordsetType(3); }), 380);
    data().SetDatabaseName(dir.filePath("Falta.mdb"));
    data().SetRecordSource("Lista");
    EXPECT_EQ(testkit::raisedError([&] { data().Refresh(); }), 3024);
    data().SetDatabaseName(path());
    data().SetRecordSource("NoHay");
    EXPECT_EQ(testkit::raisedError([&] { data().Refresh(); }), 3011);
    EXPECT_EQ(data().Recordset(), nullptr);

    data().MoveNext(); // nothing to move through
    open("SELECT * FROM Lista WHERE campo0 = 'x'", Data::vbRSTypeDynaset);
    EXPECT_EQ(grid().RowCount(), 0);
    // An expected 0 means that neither move raised an error.
    EXPECT_EQ(testkit::raisedError([&] {
                  data().MoveLast();
                  data().MovePrevious();
              }),
              0);
}

} // namespace
