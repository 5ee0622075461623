#include "platform/runtime/dates.h"
#include "print.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

Date ymd(int y, int m, int d) {
    return Date{daySerial(y, m, d)};
}

TEST(Dates, Serials) {
    EXPECT_EQ(daySerial(1899, 12, 30), 0);
    EXPECT_EQ(daySerial(1900, 1, 1), 2);
    EXPECT_EQ(daySerial(2001, 1, 1), 36892);
    EXPECT_EQ(daySerial(100, 1, 1), MinDateSerial);
    EXPECT_EQ(daySerial(9999, 12, 31), 2958465);
    const DateParts p = dateParts(Date{36892.75});
    EXPECT_EQ(p.year, 2001);
    EXPECT_EQ(p.month, 1);
    EXPECT_EQ(p.day, 1);
    EXPECT_EQ(p.hour, 18);
    const DateParts q = dateParts(Date{-1.25});
    EXPECT_EQ(q.day, 29);
    EXPECT_EQ(q.hour, 6);
    EXPECT_EQ(makeDate(q), Date{-1.25});
}

TEST(Dates, TextToDateInSpanishSettings) {
    struct Case {
        const char* in;
        Date expected;
    };
    const Case cases[] = {
        {"01/02/2001", ymd(2001, 2, 1)},
        {"1-2-2001", ymd(2001, 2, 1)},
        {"1.2.01", ymd(2001, 2, 1)},
        {"5/3/29", ymd(2029, 3, 5)},
        {"5/3/30", ymd(1930, 3, 5)},
        {"29/02/2000", ymd(2000, 2, 29)},
        {"10/20/01", ymd(2001, 10, 20)}, // a month above 12 reads month first
        {"2001/02/01", ymd(2001, 2, 1)},
        {"5 enero 2001", ymd(2001, 1, 5)},
        {"5-ene-2001", ymd(2001, 1, 5)},
        {"lunes, 1 de enero de 2001", ymd(2001, 1, 1)},
        {"02/2001", ymd(2001, 2, 1)},
        {"01/01/2001 12:00", Date{36892.5}},
        {"01/01/2001 6:00:00 PM", Date{36892.75}},
        {"12:00:00", Date{0.5}},
    };
    for (const Case& c : cases) {
        const auto d = textToDate(QString::fromUtf8(c.in));
        ASSERT_TRUE(d.has_value()) << c.in;
        EXPECT_EQ(d->serial, c.expected.serial) << c.in;
    }
    for (const char* bad :
         {"29/02/2001", "31/04/2001", "", "abc", "1/2/3/4", "25:00", "13/13/2001", "999999"})
        EXPECT_FALSE(textToDate(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(Dates, DayMonthTakesTheCurrentYear) {
    setClock([] { return QDateTime(QDate(2003, 6, 15), QTime(10, 30, 0)); });
    EXPECT_EQ(textToDate("5/3"), ymd(2003, 3, 5));
    EXPECT_EQ(Today(), ymd(2003, 6, 15));
    EXPECT_EQ(Now().serial, ymd(2003, 6, 15).serial + 10.5 / 24);
    setClock({});
}

TEST(Dates, ExpandYear) {
    EXPECT_EQ(expandYear(0, 2), 2000);
    EXPECT_EQ(expandYear(29, 2), 2029);
    EXPECT_EQ(expandYear(30, 2), 1930);
    EXPECT_EQ(expandYear(99, 2), 1999);
    EXPECT_EQ(expandYear(29, 4), 29);
}

} // namespace
