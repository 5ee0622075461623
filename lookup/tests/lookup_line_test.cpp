/*
 * Checks the text lines that buildLookupLine and buildAccountingLine make from a row, with FakeRow
 * in place of a database record. In a code such as 050 the first two characters pick the field,
 * campo5, and the third its layout: 0 aligns left, 1 aligns right, 2 writes a date and 3
 * right-aligns the field found at the column's own place in the line. Two blanks separate the
 * columns. Payroll is the default flavour; the tax-forms one differs on nulls and on layout 3.
 */
#include "lookup/core/lookup_line.h"

#include "platform/runtime/dates.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

using lookup::LineFlavour;

namespace {

// The size is the declared width of the field, which sets the width of a text column whatever the
// length of the value.
struct FakeField {
    QString name;
    int size;
    rt::Variant value;
};

class FakeRow : public lookup::LookupRow {
public:
    explicit FakeRow(std::vector<FakeField> fields) : fields_(std::move(fields)) {}
    int fieldCount() const override { return int(fields_.size()); }
    int fieldPosition(const QString& name) const override {
        for (int i = 0; i < fieldCount(); ++i)
            if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
        // An unknown name raises instead of giving -1; code 090 below, on a row without campo9,
        // ends here.
        rt::raise(3265);
    }
    // A bad position makes at() throw std::out_of_range, not 3265, so the 3265 expected for a row
    // with too few fields has to come from the code under test.
    rt::Variant value(int position) const override { return fields_.at(position).value; }
    int fieldSize(int position) const override { return fields_.at(position).size; }

private:
    std::vector<FakeField> fields_;
};

rt::Variant date(int y, int m, int d) {
    return rt::Variant(rt::DateSerial(y, m, d));
}

QString line(const std::vector<rt::Variant>& codes, const FakeRow& row,
             LineFlavour flavour = LineFlavour::Payroll) {
    return lookup::buildLookupLine(codes, row, flavour);
}

// The literal has 54 characters and loses the last one here, so the name fills the 53 of campo5
// with no padding.
const QString kLongName = QString("Construcciones Metálicas del Levante Sociedad Anónima!").left(53);

TEST(LookupLine, ColumnLayoutsGiveFixedPositions) {
    const FakeRow company({{"campo0", 5, "12"}, {"campo5", 53, "Talleres Soler"}});
    const FakeRow fullName({{"campo0", 5, "00042"}, {"campo5", 53, kLongName}});
    const FakeRow situation({{"campo3", 8, date(2001, 3, 15)}, {"campo1", 3, "2"}, {"campo2", 30, "Alta"}});
    const FakeRow worker(
        {{"campo0", 5, "00007"}, {"campo1", 20, "Ruiz"}, {"campo2", 20, "Gil"}, {"campo3", 15, "Ana"}});
    const FakeRow longCode({{"campo0", 3, "12345"}, {"campo1", 4, "abcdefg"}});
    struct Case {
        const char* what;
        std::vector<rt::Variant> codes;
        const FakeRow* row;
        QString expected;
    };
    // Separators and padding add up: after the ignored 009, the five blanks before 12 are two of
    // separator and three of padding in a width of 5. An unknown first layout still counts as a
    // column, so the next one brings its separator.
    const Case cases[] = {
        {"short name padded, code right-aligned",
         {"050", "001"},
         &company,
         QString("Talleres Soler").leftJustified(53) + "  " + "   12"},
        {"full name keeps the code at 56-60", {"050", "001"}, &fullName, kLongName + "  00042"},
        {"right-aligned of a longer value keeps its end", {"001"}, &longCode, "345"},
        {"left-aligned is cut to the width", {"010"}, &longCode, "abcd"},
        {"date, right-aligned number, text",
         {"032", "011", "020"},
         &situation,
         "15/03/01    2  " + QString("Alta").leftJustified(30)},
        {"position layout reads the field at the column's place",
         {"001", "013", "023", "033"},
         &worker,
         "00007  " + QString("Ruiz").rightJustified(20) + "  " + QString("Gil").rightJustified(20) + "  " +
             QString("Ana").rightJustified(15)},
        {"other layout adds neither column nor separator",
         {"050", "009", "001"},
         &company,
         QString("Talleres Soler").leftJustified(53) + "     12"},
        {"unknown first layout leaves the line empty before the next column",
         {"05X", "001"},
         &company,
         "     12"},
        {"a code without a layout character adds nothing", {"05"}, &company, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(line(c.codes, *c.row), c.expected) << c.what;
    EXPECT_EQ(line({"050", "001"}, fullName).mid(55, 5), "00042");
}

TEST(LookupLine, MissingValuesShowAsBlanksAndNeverCarryAnEarlierRowsDate) {
    const FakeRow dated({{"campo0", 5, "1"}, {"campo3", 8, date(1999, 12, 31)}, {"campo5", 10, "Uno"}});
    const FakeRow undated({{"campo0", 5, rt::Null}, {"campo3", 8, rt::Null}, {"campo5", 10, rt::Null}});
    // The dated row goes first, so that a date kept from one call to the next would show in the
    // undated lines below.
    ASSERT_EQ(line({"001", "032", "050"}, dated), "    1  31/12/99  Uno       ");
    struct Case {
        std::vector<rt::Variant> codes;
        QString expected;
    };
    // In the last case 013 is column 1, so it takes the field at position 1, campo3 with its width
    // of 8, although the row has no campo1.
    const Case cases[] = {
        {{"050", "001"}, QString(10, ' ') + "  " + QString(5, ' ')},
        {{"001", "032", "050"}, QString(5, ' ') + "  " + QString(8, ' ') + "  " + QString(10, ' ')},
        {{"032"}, QString(8, ' ')},
        {{"050", "013"}, QString(10, ' ') + "  " + QString(8, ' ')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line(c.codes, undated), c.expected) << c.codes.front().toString().toStdString();
}

TEST(LookupLine, TaxFormsFlavour) {
    const FakeRow office({{"campo0", 5, "28600"}, {"campo1", 25, "Madrid"}});
    const QString officeLine = line({"010", "001"}, office, LineFlavour::TaxForms);
    EXPECT_EQ(officeLine, QString("Madrid").leftJustified(25) + "  28600");
    EXPECT_EQ(officeLine.mid(27, 5), "28600");
    EXPECT_EQ(line({"013", "023"}, office, LineFlavour::TaxForms), "") << "no position layout";
    const FakeRow textDate({{"campo0", 10, "15/03/2001"}});
    // The text is read as a date and written in 8 characters, although the field's size is 10.
    EXPECT_EQ(line({"002"}, textDate, LineFlavour::TaxForms), "15/03/01");

    const FakeRow noName({{"campo0", 5, "7"}, {"campo5", 53, rt::Null}});
    EXPECT_RAISES(line({"050", "001"}, noName, LineFlavour::TaxForms), 94);
    EXPECT_RAISES(line({"001", "050"}, noName, LineFlavour::TaxForms), 94) << "in a later column too";
}

TEST(LookupLine, FaultsRaiseForTheErrorBox) {
    const FakeRow row({{"campo0", 5, "7"}, {"campo2", 8, "no es fecha"}});
    EXPECT_RAISES(line({"090"}, row), 3265);
    EXPECT_RAISES(line({"001", "013", "023"}, row), 3265) << "position past the last field";
    EXPECT_RAISES(line({"022"}, row), 13);
}

TEST(LookupLine, AccountingLineHasThreeFixedColumns) {
    const FakeRow row({{"a", 2, "7"}, {"b", 12, "4300001"}, {"c", 40, QString(40, 'x')}});
    // The third field leads, cut from 40 to 30 characters, and the other two take 16, hence the 46
    // blanks when all three are null.
    EXPECT_EQ(lookup::buildAccountingLine(row), QString(30, 'x') + " 7  4300001     ");
    const FakeRow nulls({{"a", 2, rt::Null}, {"b", 12, rt::Null}, {"c", 40, rt::Null}});
    EXPECT_EQ(lookup::buildAccountingLine(nulls), QString(46, ' '));
    const FakeRow two({{"a", 2, "7"}, {"b", 12, "1"}});
    EXPECT_RAISES(lookup::buildAccountingLine(two), 3265);
}

} // namespace
