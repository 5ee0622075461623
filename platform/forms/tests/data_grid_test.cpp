/*
 * Checks DataGrid over a small row source held in memory, with no database. The source sorts its
 * rows and announces the change, and the grid answers by reading them again from its first row.
 * The other tests cover the settings of single columns and the height of the rows.
 */
#include "platform/forms/data_grid.h"
#include "platform/forms/ventana.h"

#include "testkit/printers.h"
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// Stands in for a table-type recordset: rows in the order of the index chosen.
class FakeListing : public RowSource {
public:
    // Starts in ICampo1 order; the change announced here has no grid to hear it yet.
    FakeListing() : rows_{{"Perez", "00003"}, {"Alonso", "00001"}, {"Gomez", "00002"}} {
        SetIndex("ICampo1");
    }

    // The name is compared without regard to case, and a name other than ICampo1 sorts by the
    // first field: "ICAMPO0" gives key 0.
    void SetIndex(const QString& index) {
        const int key = index.compare("ICampo1", Qt::CaseInsensitive) == 0 ? 1 : 0;
        std::sort(rows_.begin(), rows_.end(),
                  [key](const QStringList& a, const QStringList& b) { return a[key] < b[key]; });
        // Announced after the sort, so a grid that reads the rows in response finds them in their
        // final order.
        changed();
    }

    int fieldCount() const override { return 2; }
    QString fieldName(int field) const override { return QStringLiteral("campo%1").arg(field); }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QString text(int row, int field) const override { return rows_.at(row).at(field); }

private:
    std::vector<QStringList> rows_;
};

QStringList column(const DataGrid& grid, int col) {
    QStringList values;
    for (int r = 0; r < grid.RowCount(); ++r) values << grid.CellText(r, col);
    return values;
}

// A listing window's grid over the fake listing.
class DataGridTest : public testing::Test {
protected:
    // The grid reference is taken from the window, so the window must stay declared ahead of it:
    // members are initialised in declaration order.
    DataGridTest() : grid(added(window)) { grid.SetSource(&listing); }

    static DataGrid& added(Ventana& window) {
        window.add({Tipo::DataGrid, "DBGrid1", -1, 0, 0, 9600, 6000});
        return window.get<DataGrid>("DBGrid1");
    }

    Ventana window{"DbGridListaPen"};
    FakeListing listing;
    DataGrid& grid;
};

TEST_F(DataGridTest, FollowsTheSourceWhenItsIndexChanges) {
    EXPECT_EQ(column(grid, 1), (QStringList{"00001", "00002", "00003"}));
    // Leaves the first row, so that the return to row 0 after the index change can be seen.
    grid.SetRow(2);
    EXPECT_EQ(grid.Text(), "Perez");

    listing.SetIndex("ICAMPO0");
    EXPECT_EQ(column(grid, 0), (QStringList{"Alonso", "Gomez", "Perez"}));
    EXPECT_EQ(grid.Row(), 0) << "back on the first row of the new order";
    grid.SetSource(nullptr);
    listing.SetIndex("ICampo1"); // no longer followed
    EXPECT_EQ(grid.RowCount(), 0);
}

TEST_F(DataGridTest, ColumnsTakeCaptionsWidthsAndAlignments) {
    EXPECT_EQ(grid.ColumnCaption(0), "campo0");
    grid.SetColumnCaption(0, "Nombre");
    grid.SetColumnWidth(0, 4500);
    // Set before the column is hidden and read after it is shown again, so hiding must not lose
    // the alignment.
    grid.SetColumnAlignment(1, 1);
    grid.SetColumnWidth(1, 0);
    EXPECT_EQ(grid.ColumnCaption(0), "Nombre");
    EXPECT_EQ(grid.ColumnWidth(0), 4500);
    EXPECT_EQ(grid.ColumnWidth(1), 0) << "width 0 hides the column";
    grid.SetColumnWidth(1, 45);
    EXPECT_EQ(grid.ColumnWidth(1), 45) << "however narrow";
    EXPECT_EQ(grid.ColumnAlignment(1), 1);
    // There are two fields, so 2 is the first column number out of range.
    EXPECT_THROW(grid.SetColumnCaption(2, "x"), rt::Error);
}

// A row is a line high whatever the font, and a text too wide for its column stays on one line.
TEST_F(DataGridTest, RowsAreALineHighAndTextIsNotWrapped) {
    // Narrow enough that wrapped text would need more lines and make the row taller.
    grid.SetColumnWidth(0, 300);
    // The font changes on a live grid, so the row height has to follow it each time.
    for (const int points : {8, 14}) {
        QFont font = grid.font();
        font.setPointSize(points);
        grid.setFont(font);
        const int line = QFontMetrics(font).height();
        EXPECT_GE(grid.rowHeight(0), line) << points;
        EXPECT_LT(grid.rowHeight(0), 2 * line) << points;
    }
    EXPECT_FALSE(grid.wordWrap());
}

} // namespace
