/*
 * Checks the form controls the way a window uses them. Each test adds its controls to a fresh
 * Ventana by type, name and named properties, then drives them through their own methods,
 * simulated mouse and key input, or emitted Qt signals. It compares the values read back, the
 * numbers of the errors raised and the events that handlers registered on the window have seen.
 * Handlers are attached after a control is added, so what its initial properties set off is not
 * counted.
 */
#include "platform/forms/buttons.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/month_view.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include "testkit/printers.h"
#include "testkit/raised_error.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

using namespace forms;

namespace {

class ControlsTest : public testing::Test {
protected:
    ControlsTest() : window("Controles") {}
    // Adds a control of 1500 by 1500 twips at the window's origin and returns it as its own type,
    // which must match tipo. The index is -1 here, while the option buttons further down use 0 and
    // 1 to share a name.
    template <class T> T& add(Tipo tipo, const QString& name, Propiedades props = {}) {
        window.add({tipo, name, -1, 0, 0, 1500, 1500, {}, {}, {}, std::move(props)});
        return window.get<T>(name);
    }
    // Returns the place of the new counter in counters, not a number of events; read it as
    // *counters[place]. Handler and fixture share the int through a shared_ptr, so it stays put
    // when the vector grows.
    int count(const QString& name, Evento evento) {
        auto counter = std::make_shared<int>(0);
        window.on(name, evento, [counter](EventArgs&) { ++*counter; });
        counters.push_back(counter);
        return static_cast<int>(counters.size() - 1);
    }
    Ventana window;
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(ControlsTest, ScrollBarWithInvertedRangeRunsFromMinDownToMax) {
    auto& scroll =
        add<ScrollBar>(Tipo::VScrollBar, "VScroll1", {{"Min", 200}, {"Max", -33000}, {"SmallChange", 100}});
    // Of the four settings that follow, the second repeats the value already there, so Change
    // comes three times.
    const int changes = count("VScroll1", Evento::Change);
    scroll.SetValue(-1043);
    scroll.SetValue(-1043);
    scroll.SetValue(200);
    scroll.SetValue(-1043);
    EXPECT_EQ(scroll.Value(), -1043);
    EXPECT_EQ(scroll.Min(), 200);
    EXPECT_EQ(scroll.Max(), -33000);
    // With Min 200 and Max -33000 the legal values are -33000 to 200, so 201 and -33001 are each
    // one step too far. The error is raised before anything is stored, hence the unchanged value
    // and count below.
    EXPECT_EQ(testkit::raisedError([&] { scroll.SetValue(201); }), 380);
    EXPECT_EQ(testkit::raisedError([&] { scroll.SetValue(-33001); }), 380);
    EXPECT_EQ(scroll.Value(), -1043);
    EXPECT_EQ(*counters[changes], 3) << "only changes of the value count";

    // Qt holds the value mirrored, and the mirror depends on both ends: -1043 is kept as -31757
    // while Min is 200 and as -31957 once it is 0. The bar has to convert it again for Value to
    // stay the same.
    scroll.SetMin(0);
    EXPECT_EQ(scroll.Value(), -1043) << "a value inside the new range stays";
    // This turns the range round, from 0 down to -33000 into 0 up to 100; the end nearest to -1043
    // is 0.
    scroll.SetMax(100);
    EXPECT_EQ(scroll.Value(), 0) << "a value outside the new range is pulled inside it";
}

// Whatever the ends are set to, in either order and whichever way each range runs (a form window's bar turns
// round on a screen taller than its document), the value stays where it was, or is pulled to the new range's
// nearer end, and Change follows every change of it and no other.
TEST_F(ControlsTest, ScrollBarKeepsItsValueAcrossEveryChangeOfItsEnds) {
    auto& scroll = add<ScrollBar>(Tipo::VScrollBar, "VScroll1");
    const int changes = count("VScroll1", Evento::Change);
    // The fixed seed makes a failing step come back on the next run.
    std::mt19937 azar(61);
    std::uniform_int_distribution<int> extremo(-2000, 2000);
    // valor and cambios are the test's own model of the bar: the value it should hold and the
    // number of Change events due so far.
    int valor = scroll.Value();
    int cambios = 0;
    for (int paso = 0; paso < 3000; ++paso) {
        const int antes = valor;
        const int nuevo = extremo(azar);
        // Rebuilt at each step because the ends move; a value drawn from it is legal, so SetValue
        // never raises here.
        std::uniform_int_distribution<int> dentro(std::min(scroll.Min(), scroll.Max()),
                                                  std::max(scroll.Min(), scroll.Max()));
        switch (azar() % 3) {
        case 0:
            scroll.SetMin(nuevo);
            // Min() already returns nuevo at this point, so only the other end is read from the
            // bar. With valor 500 and Max 300, a new Min of -100 gives the range -100 to 300 and
            // pulls the value to 300.
            valor = std::clamp(valor, std::min(nuevo, scroll.Max()), std::max(nuevo, scroll.Max()));
            break;
        case 1:
            scroll.SetMax(nuevo);
            valor = std::clamp(valor, std::min(scroll.Min(), nuevo), std::max(scroll.Min(), nuevo));
            break;
        default:
            valor = dentro(azar);
            scroll.SetValue(valor);
            break;
        }
        // Adds 1 only when the value moved: a new end that leaves the value inside, or a draw
        // equal to the present value, must raise nothing.
        cambios += valor != antes;
        // ASSERT stops at the first step that differs; going on would report every later step
        // against a model that has already parted from the bar.
        ASSERT_EQ(scroll.Value(), valor) << "step " << paso << ", from " << antes << " between "
                                         << scroll.Min() << " and " << scroll.Max();
        ASSERT_EQ(*counters[changes], cambios) << "step " << paso;
    }
}

// The user's arrows, page clicks and keys go from Min at the top end towards Max at the bottom, whichever
// way the range runs.
TEST_F(ControlsTest, ScrollBarArrowsPagesAndKeysRunFromTheTopEndDown) {
    // Both bars live in the same window, so each pass needs a name of its own: VScroll1 for the
    // falling range and VScroll2 for the rising one.
    for (const auto& [min, max] : {std::pair{0, -17820}, std::pair{0, 17820}}) {
        SCOPED_TRACE(max);
        auto& scroll =
            add<ScrollBar>(Tipo::VScrollBar, QStringLiteral("VScroll%1").arg(max < 0 ? 1 : 2),
                           {{"Min", min}, {"Max", max}, {"SmallChange", 100}, {"LargeChange", 4000}});
        // The click heights below are pixels in a bar of this size: 5 and 295 fall on the arrows,
        // 250 on the track between the thumb and the bottom arrow.
        scroll.resize(20, 300);
        // The sign of a step towards Max. On the falling range the clicks give -100, -4100 and
        // -4000, and Page Down then gives -8000.
        const int haciaMax = max < 0 ? -1 : 1;
        const auto pulsa = [&](int y) {
            QTest::mouseClick(&scroll, Qt::LeftButton, {}, QPoint(10, y));
            return scroll.Value();
        };
        EXPECT_EQ(pulsa(295), min + haciaMax * 100) << "the bottom arrow";
        EXPECT_EQ(pulsa(250), min + haciaMax * 4100) << "the track below the thumb";
        EXPECT_EQ(pulsa(5), min + haciaMax * 4000) << "the top arrow";
        QTest::keyClick(&scroll, Qt::Key_PageDown);
        EXPECT_EQ(scroll.Value(), min + haciaMax * 8000);
        scroll.SetValue(max);
        EXPECT_EQ(pulsa(250), max) << "at the bottom end the track goes no further";
        // One arrow step back from the end: -17720 on the falling range, 17720 on the rising one.
        EXPECT_EQ(pulsa(5), max - haciaMax * 100);
    }
}

TEST_F(ControlsTest, ListsKeepItemDataAndSortedPlaces) {
    auto& list = add<ListBox>(Tipo::ListBox, "List1", {{"Sorted", true}});
    const int clicks = count("List1", Evento::Click);
    list.AddItem("Obrant");
    // No row is cut off when the visible height is an exact multiple of the row height. An empty
    // viewport would pass that too, so the next check asks for at least one row.
    list.SetItemData(list.NewIndex(), 11);
    // The last height is the exact fit, four rows and the frame, where nothing needs trimming.
    list.AddItem("basteo");
    // NewIndex is the place the sorted list gave the item, so the data lands on the right one:
    // "basteo" goes in at 0 and pushes "Obrant", with its 11, to 1.
    list.SetItemData(list.NewIndex(), 19);
    list.AddItem("Rendak");
    list.SetItemData(list.NewIndex(), 6);
    EXPECT_EQ(list.NewIndex(), 2);
    // Sorting ignores case; by character code "basteo" would come after both capitals.
    EXPECT_EQ((QStringList{list.List(0), list.List(1), list.List(2)}),
              (QStringList{"basteo", "Obrant", "Rendak"}));
    EXPECT_EQ(list.ItemData(1), 11);
    EXPECT_EQ(list.ListIndex(), -1);
    // Choosing an item from code raises Click just as a user's choice does.
    list.SetListIndex(2);
    EXPECT_EQ(list.Text(), "Rendak");
    EXPECT_EQ(*counters[clicks], 1);
    list.RemoveItem(0);
    EXPECT_EQ(list.ItemData(0), 11) << "item data moves with its item";
    EXPECT_EQ(testkit::raisedError([&] { list.ItemData(5); }), 381);

    auto& combo = add<ComboBox>(Tipo::ComboBox, "Combo1", {{"Style", 2}});
    combo.AddItem("Hojas sueltas");
    combo.AddItem("Papel continuo");
    combo.SetItemData(1, 304);
    EXPECT_EQ(combo.ListIndex(), -1) << "adding chooses nothing";
    // With Style 2 the text can only be one of the items: it is matched without regard to case and
    // selects the item, and a text that matches none raises 383.
    combo.SetText("papel continuo");
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.ItemData(combo.ListIndex()), 304);
    EXPECT_EQ(testkit::raisedError([&] { combo.SetText("A4"); }), 383);
}

TEST_F(ControlsTest, FlexGridCellsAndWidths) {
    auto& grid = add<FlexGrid>(Tipo::FlexGrid, "MSFlexGrid1", {{"Rows", 3}, {"Cols", 4}});
    grid.SetTextMatrix(0, 1, "Concepto");
    grid.SetTextMatrix(2, 3, "1.234,56");
    grid.SetColWidth(1, 3000);
    EXPECT_EQ(grid.TextMatrix(2, 3), "1.234,56");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(grid.ColWidth(1), 3000);
    // Text reads the current cell, which SetRow and SetCol choose together.
    grid.SetRow(2);
    grid.SetCol(3);
    EXPECT_EQ(grid.Text(), "1.234,56");
    // Rows count from 0, so 3 is the first one past the end of a three-row grid.
    EXPECT_EQ(testkit::raisedError([&] { grid.TextMatrix(3, 0); }), 381);
    grid.SetRows(5);
    EXPECT_EQ(grid.TextMatrix(2, 3), "1.234,56");
}

// A cell keeps the colours it was given through new texts and through the headings' repaint, and they move
// up with its row when a row above it goes; giving them leaves the current cell where it was.
TEST_F(ControlsTest, FlexGridCellColoursStayWithTheirRow) {
    auto& grid = add<FlexGrid>(Tipo::FlexGrid, "MSFlexGrid1", {{"Rows", 4}, {"Cols", 3}});
    // Taken before any cell is coloured, to compare with a new row at the end.
    const std::uint32_t blanco = grid.CellBackColorAt(1, 1);
    grid.SetRow(1);
    grid.SetCellColorsAt(3, 2, 0xFF0000, 0xFFFFFF);
    grid.SetTextMatrix(3, 2, "07");
    grid.SetFixedRows(1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.CellBackColorAt(3, 2), 0xFF0000u);
    EXPECT_EQ(grid.item(3, 2)->background().color(), colorFromOle(0xFF0000));
    EXPECT_EQ(grid.item(3, 2)->foreground().color(), colorFromOle(0xFFFFFF));

    // Row 3 becomes row 2, and its text and colours must both go with it.
    grid.RemoveItem(1);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 2), "07");
    EXPECT_EQ(grid.CellBackColorAt(2, 2), 0xFF0000u);
    // Tabs separate the cells; the leading one leaves column 0 empty, so "dos" lands in column 2.
    // The new row takes index 3, where the coloured row stood before, so a colour kept by position
    // would show up here.
    grid.AddItem("\tuno\tdos");
    EXPECT_EQ(grid.TextMatrix(3, 2), "dos");
    EXPECT_EQ(grid.CellBackColorAt(3, 2), blanco) << "a new row has the grid's colours";
    EXPECT_EQ(grid.item(0, 2)->background(), grid.palette().brush(QPalette::Button)) << "a heading";
}

TEST_F(ControlsTest, ImageTellsMouseButtonsApart) {
    auto& image = add<Image>(Tipo::Image, "Image1");
    QList<int> buttons;
    window.on("Image1", Evento::MouseDown, [&](EventArgs& a) { buttons << a.button; });
    QTest::mousePress(&image, Qt::RightButton, {}, QPoint(3, 4));
    QTest::mousePress(&image, Qt::LeftButton);
    QTest::mousePress(&image, Qt::MiddleButton);
    EXPECT_EQ(buttons, (QList<int>{vbRightButton, vbLeftButton, vbMiddleButton}));
}

// Each font property set by name keeps the others, underline included.
TEST_F(ControlsTest, FontPropertiesKeepEachOther) {
    add<Label>(Tipo::Label, "Label1", {{"FontName", "Arial"}, {"FontUnderline", true}, {"FontBold", true}});
    Control& label = window.control("Label1");
    // Sets the font size by name, as a layout does, after the other properties; a font built anew
    // from the size alone would lose the underline and the bold.
    label.setProp("FontSize", 9);
    EXPECT_TRUE(label.prop("FontUnderline").toBool());
    EXPECT_TRUE(label.prop("FontBold").toBool());
    EXPECT_EQ(label.FontName(), "Arial");
    label.setProp("FontUnderline", false);
    EXPECT_FALSE(label.widget()->font().underline());
    EXPECT_TRUE(label.widget()->font().bold());
}

TEST_F(ControlsTest, ListBoxesShowWholeRows) {
    // Whole rows and a part of the next would fit; for each height the rows shown are all whole.
    auto& list = add<ListBox>(Tipo::ListBox, "List1");
    for (const char* font : {"Arial", "Courier New", "Times New Roman"}) list.AddItem(font);
    // The list trims its height to its rows, which depends on real layout, so the window is shown
    // and events are processed after each resize.
    window.show();
    const int row = list.sizeHintForRow(0);
    for (int height : {2 * row + 5, 3 * row + 2 * list.frameWidth() + 7, 4 * row + 2 * list.frameWidth()}) {
        list.resize(list.width(), height);
        QApplication::processEvents();
        EXPECT_EQ(list.viewport()->height() % row, 0) << height;
        EXPECT_GE(list.viewport()->height(), row) << height;
    }
}

TEST_F(ControlsTest, OptionButtonsOfOneContainerExcludeEachOther) {
    window.add({Tipo::Frame, "SSFrame1", -1, 0, 0, 3000, 1200, "Tipo de papel"});
    window.add({Tipo::OptionButton,
                "Papel",
                0,
                100,
                200,
                2000,
                300,
                "&Hojas sueltas",
                {},
                "SSFrame1",
                {{"Value", true}}});
    window.add({Tipo::OptionButton, "Papel", 1, 100, 600, 2000, 300, "&Papel continuo", {}, "SSFrame1"});
    // Two more on the window itself, around the frame: a group of their own.
    window.add(
        {Tipo::OptionButton, "Orden", 0, 3200, 200, 2000, 300, "Por código", {}, {}, {{"Value", true}}});
    window.add({Tipo::OptionButton, "Orden", 1, 3200, 600, 2000, 300, "Por nombre"});
    QList<int> clicked;
    window.on("Papel", Evento::Click, [&](EventArgs& a) { clicked << a.index; });
    // Setting the second button from code clears the first, and only the one that becomes chosen
    // raises Click, with its own index.
    window.get<OptionButton>("Papel", 1).SetValue(true);
    EXPECT_FALSE(window.get<OptionButton>("Papel", 0).Value());
    EXPECT_EQ(clicked, QList<int>{1});
    EXPECT_TRUE(window.get<OptionButton>("Orden", 0).Value())
        << "the frame's buttons leave the window's alone";

    QTest::mouseClick(&window.get<OptionButton>("Orden", 1), Qt::LeftButton);
    EXPECT_FALSE(window.get<OptionButton>("Orden", 0).Value());
    EXPECT_TRUE(window.get<OptionButton>("Papel", 1).Value())
        << "the window's buttons leave the frame's alone";
    QTest::mouseClick(&window.get<OptionButton>("Orden", 1), Qt::LeftButton);
    EXPECT_TRUE(window.get<OptionButton>("Orden", 1).Value()) << "a click on the chosen one keeps it chosen";
}

TEST_F(ControlsTest, MonthViewAsksForBoldDaysOfTheGridAndReportsClicks) {
    auto& calendar = add<MonthView>(Tipo::MonthView, "MonthView1");
    // Fills the array by position, with index 0 the first day of the grid. That is Monday 26
    // February 2001, so index 6 is Sunday 4 March and every seventh after it is a Sunday too.
    window.on("MonthView1", Evento::GetDayBold, [](EventArgs& a) {
        for (size_t i = 6; i < a.dayBold->size(); i += 7) (*a.dayBold)[i] = true; // Sundays
    });
    calendar.SetMinDate(QDate(2001, 1, 1));
    calendar.SetMaxDate(QDate(2001, 12, 31));
    calendar.SetValue(QDate(2001, 3, 15));
    EXPECT_EQ(calendar.Month(), 3);
    EXPECT_EQ(calendar.gridStart(), QDate(2001, 2, 26)) << "the Monday before 1 March 2001";
    EXPECT_TRUE(calendar.DayBold(QDate(2001, 3, 4)));
    EXPECT_FALSE(calendar.DayBold(QDate(2001, 3, 5)));
    // 19 March is a Monday the handler leaves plain, so its bold can only come from this call.
    calendar.SetDayBold(QDate(2001, 3, 19), true);
    EXPECT_TRUE(calendar.DayBold(QDate(2001, 3, 19)));

    QDate clicked;
    window.on("MonthView1", Evento::DateClick, [&](EventArgs& a) { clicked = a.date; });
    // Emits Qt's own signal in place of a click, which would need the pixel position of the day.
    emit calendar.clicked(QDate(2001, 3, 19));
    EXPECT_EQ(clicked, QDate(2001, 3, 19));
}

TEST_F(ControlsTest, FileListMatchesPatternsWithoutRegardToCase) {
    QTemporaryDir dir;
    // The names mix upper and lower case, and one has no extension; DATOS, made below, is a folder
    // that the file list must leave out.
    for (const char* name : {"NOM00001.MDB", "empresas.mdb", "IMPM0999.DAT", "leeme"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir("DATOS");
    auto& files = add<FileListBox>(Tipo::FileListBox, "File1");
    files.SetPath(dir.path());
    files.SetPattern("*.MDB");
    EXPECT_EQ(files.ListCount(), 2);
    EXPECT_EQ(files.List(0), "empresas.mdb");
    // As in DOS, this pattern also takes names without a dot, so "leeme" makes the fourth file.
    files.SetPattern("*.*");
    EXPECT_EQ(files.ListCount(), 4);
    // The name is found without regard to case, and FileName gives it back as it is spelled on
    // disk.
    files.SetFileName("impm0999.dat");
    EXPECT_EQ(files.FileName(), "IMPM0999.DAT");

    auto& folders = add<DirListBox>(Tipo::DirListBox, "Dir1");
    folders.SetPath(dir.path());
    EXPECT_EQ(folders.ListCount(), 1);
    EXPECT_EQ(folders.List(0), QDir(dir.path()).filePath("DATOS"));
    // Counted only from here, after SetPath, so the one Change expected below belongs to the
    // double click.
    int changes = 0;
    window.on("Dir1", Evento::Change, [&](EventArgs&) { ++changes; });
    emit folders.itemDoubleClicked(folders.item(0));
    EXPECT_EQ(folders.Path(), QDir(dir.path()).filePath("DATOS"));
    EXPECT_EQ(changes, 1);
    // A folder that does not exist raises 76, the classic "path not found" number.
    EXPECT_EQ(testkit::raisedError([&] { folders.SetPath(dir.filePath("nada")); }), 76);
}

} // namespace
