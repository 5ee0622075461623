/*
 * Checks the date functions: day serials, reading text in the Spanish settings, building and
 * taking apart dates, calendar arithmetic and names. Expected dates are mostly built with ymd,
 * which itself relies on daySerial, so the fixed numbers in the first test carry the others.
 * Failing calls are checked by the number of the error they raise. One test replaces the clock and
 * has to put it back, as the clock outlives the test.
 */
#include "platform/runtime/dates.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>
#include <limits>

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
    // The fraction is the time of day: 0.75 of 24 hours is 18.
    const DateParts p = dateParts(Date{36892.75});
    EXPECT_EQ(p.year, 2001);
    EXPECT_EQ(p.month, 1);
    EXPECT_EQ(p.day, 1);
    EXPECT_EQ(p.hour, 18);
    // Before day zero the fraction still counts forward from midnight: -1.25 is day -1, 29
    // December 1899, at 6:00. Rounding down to -2 would give the wrong day and 18:00.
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
    // Day comes before month unless that gives no valid month. Two-digit years split between 29
    // (2029) and 30 (1930), a month with a year means its first day, and a time alone has day 0.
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
        // ASSERT ends the test here, because the next line reads the optional. The serials can be
        // compared exactly, since halves and quarters of a day have no rounding error in a double.
        ASSERT_TRUE(d.has_value()) << c.in;
        EXPECT_EQ(d->serial, c.expected.serial) << c.in;
    }
    // Among these are days the month lacks, an hour past 23, and 13/13, which is no date in either
    // order.
    for (const char* bad :
         {"29/02/2001", "31/04/2001", "", "abc", "1/2/3/4", "25:00", "13/13/2001", "999999"})
        EXPECT_FALSE(textToDate(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(Dates, DayMonthTakesTheCurrentYear) {
    // The fixed clock supplies the year that "5/3" leaves out, and 10:30 is 10.5 of 24 hours.
    setClock([] { return QDateTime(QDate(2003, 6, 15), QTime(10, 30, 0)); });
    EXPECT_EQ(textToDate("5/3"), ymd(2003, 3, 5));
    EXPECT_EQ(Today(), ymd(2003, 6, 15));
    EXPECT_EQ(Now().serial, ymd(2003, 6, 15).serial + 10.5 / 24);
    // Puts the normal clock back for later tests. The checks above are EXPECTs, which do not leave
    // the test on failure, so this line is still reached.
    setClock({});
}

TEST(Dates, ExpandYear) {
    EXPECT_EQ(expandYear(0, 2), 2000);
    EXPECT_EQ(expandYear(29, 2), 2029);
    EXPECT_EQ(expandYear(30, 2), 1930);
    EXPECT_EQ(expandYear(99, 2), 1999);
    // The second argument is the number of digits written: 29 written with four digits stays the
    // year 29.
    EXPECT_EQ(expandYear(29, 4), 29);
}

} // namespace

namespace {

TEST(Dates, DateSerialRollsOver) {
    // Months and days outside their range carry over. Month 0 is December of the year before and
    // month -1 is November; day 0 is the last day of the month before, so day -1 of February is 30
    // January.
    EXPECT_EQ(DateSerial(2001, 13, 1), ymd(2002, 1, 1));
    EXPECT_EQ(DateSerial(2001, 0, 1), ymd(2000, 12, 1));
    EXPECT_EQ(DateSerial(2001, 3, 0), ymd(2001, 2, 28));
    EXPECT_EQ(DateSerial(2000, 3, 0), ymd(2000, 2, 29));
    EXPECT_EQ(DateSerial(2001, 1, 32), ymd(2001, 2, 1));
    EXPECT_EQ(DateSerial(2001, -1, 1), ymd(2000, 11, 1));
    EXPECT_EQ(DateSerial(2001, 2, -1), ymd(2001, 1, 30));
    EXPECT_EQ(DateSerial(29, 1, 1), ymd(2029, 1, 1));
    EXPECT_EQ(DateSerial(30, 1, 1), ymd(1930, 1, 1));
    EXPECT_EQ(testkit::raisedError([] { DateSerial(10000, 1, 1); }), 5);
}

TEST(Dates, TimeSerial) {
    EXPECT_EQ(TimeSerial(12, 0, 0), Date{0.5});
    EXPECT_EQ(TimeSerial(6, 0, 0), Date{0.25});
    EXPECT_EQ(TimeSerial(0, 90, 0), TimeSerial(1, 30, 0));
    // A plain -1/24 would read as 1:00 on day zero, as the fraction counts forward even in
    // negative serials. 23:00 on the 29th is -1 - 23/24.
    const DateParts p = dateParts(TimeSerial(-1, 0, 0)); // an hour before date zero
    EXPECT_EQ(p.day, 29);
    EXPECT_EQ(p.hour, 23);
}

TEST(Dates, Parts) {
    const Date d = makeDate({2001, 3, 5, 14, 7, 9});
    EXPECT_EQ(Year(d), 2001);
    EXPECT_EQ(Month(d), 3);
    EXPECT_EQ(Day(d), 5);
    EXPECT_EQ(Hour(d), 14);
    EXPECT_EQ(Minute(d), 7);
    EXPECT_EQ(Second(d), 9);
    // DateValue drops the time and TimeValue drops the day.
    EXPECT_EQ(DateValue("05/03/2001 14:07"), ymd(2001, 3, 5));
    EXPECT_EQ(TimeValue("05/03/2001 12:00"), Date{0.5});
    EXPECT_EQ(testkit::raisedError([] { DateValue("x"); }), 13);
}

// A serial beyond the runtime's dates (a number from a table or a query taken as a date) is an overflow,
// whatever reads it.
TEST(Dates, SerialsOutsideTheRangeRaiseOverflow) {
    // One day past either end is enough to fail. NaN needs its own case because every ordered
    // comparison with it is false, so a test for "below the minimum or above the maximum" lets it
    // through.
    for (const double serial :
         {1e306, -1e306, MaxDateSerial + 1, MinDateSerial - 1, std::numeric_limits<double>::quiet_NaN()}) {
        const Date d{serial};
        EXPECT_RAISES(dateParts(d), 6) << serial;
        EXPECT_RAISES(dateText(d), 6) << serial;
        EXPECT_RAISES(Weekday(d), 6) << serial;
        EXPECT_RAISES(DateAdd("d", 1, d), 6) << serial;
        EXPECT_RAISES(DateDiff("d", ymd(2001, 1, 1), d), 6) << serial;
    }
}

TEST(Dates, Weekday) {
    // 1 January 2001 was a Monday.
    EXPECT_EQ(Weekday(ymd(2001, 1, 1)), 2);
    // Days count from Sunday as 1 unless another first day is given; the system setting gives
    // Monday 1, so it starts on Monday.
    EXPECT_EQ(Weekday(ymd(2001, 1, 7)), 1);
    EXPECT_EQ(Weekday(ymd(2001, 1, 6)), 7);
    EXPECT_EQ(Weekday(ymd(2001, 1, 1), vbMonday), 1);
    EXPECT_EQ(Weekday(ymd(2001, 1, 7), vbMonday), 7);
    EXPECT_EQ(Weekday(ymd(2001, 1, 1), vbUseSystemDayOfWeek), 1);
    EXPECT_EQ(Weekday(Date{0}), 7); // date zero was a Saturday
    // Counting goes on backwards through negative serials, where a plain remainder by 7 would turn
    // negative.
    EXPECT_EQ(Weekday(Date{-1}), 6);
    EXPECT_EQ(testkit::raisedError([] { Weekday(Date{0}, 8); }), 5);
}

TEST(Dates, DateAdd) {
    // A day the target month lacks becomes its last day: 31 January plus a month is 28 February,
    // not 3 March.
    EXPECT_EQ(DateAdd("m", 1, ymd(2001, 1, 31)), ymd(2001, 2, 28));
    EXPECT_EQ(DateAdd("m", 1, ymd(2000, 1, 31)), ymd(2000, 2, 29));
    EXPECT_EQ(DateAdd("m", -2, ymd(2001, 1, 15)), ymd(2000, 11, 15));
    EXPECT_EQ(DateAdd("yyyy", 1, ymd(2000, 2, 29)), ymd(2001, 2, 28));
    EXPECT_EQ(DateAdd("q", 1, ymd(2001, 11, 30)), ymd(2002, 2, 28));
    EXPECT_EQ(DateAdd("d", 30, ymd(2001, 1, 15)), ymd(2001, 2, 14));
    EXPECT_EQ(DateAdd("y", -1, ymd(2001, 1, 1)), ymd(2000, 12, 31));
    // "w" adds days just as "d" does; only "ww" adds weeks, so 2 of them are 14 days.
    EXPECT_EQ(DateAdd("w", 7, ymd(2001, 1, 1)), ymd(2001, 1, 8));
    EXPECT_EQ(DateAdd("ww", 2, ymd(2001, 1, 1)), ymd(2001, 1, 15));
    EXPECT_EQ(DateAdd("h", 36, ymd(2001, 1, 1)).serial, ymd(2001, 1, 2).serial + 0.5);
    EXPECT_EQ(DateAdd("n", 90, Date{0}), TimeSerial(1, 30, 0));
    EXPECT_EQ(DateAdd("s", -1, ymd(2001, 1, 1)), makeDate({2000, 12, 31, 23, 59, 59}));
    // The fraction of the count is dropped, not rounded. The next line shows that the interval's
    // case does not matter.
    EXPECT_EQ(DateAdd("d", 1.9, ymd(2001, 1, 1)), ymd(2001, 1, 2));
    EXPECT_EQ(DateAdd("M", 1, ymd(2001, 1, 1)), ymd(2001, 2, 1));
    EXPECT_EQ(testkit::raisedError([] { DateAdd("x", 1, Date{0}); }), 5);
    // A result out of range is error 5, while a starting date out of range is error 6.
    EXPECT_EQ(testkit::raisedError([] { DateAdd("yyyy", 9000, ymd(2001, 1, 1)); }), 5);
}

TEST(Dates, DateDiffCountsBoundaries) {
    // What counts is the boundaries crossed, not the time passed: one day from 31 January to 1
    // February is a month, and 30 days within January are none.
    EXPECT_EQ(DateDiff("m", ymd(2001, 1, 31), ymd(2001, 2, 1)), 1);
    EXPECT_EQ(DateDiff("m", ymd(2001, 1, 1), ymd(2001, 1, 31)), 0);
    EXPECT_EQ(DateDiff("m", ymd(2001, 3, 15), ymd(2000, 12, 1)), -3);
    EXPECT_EQ(DateDiff("yyyy", ymd(2000, 12, 31), ymd(2001, 1, 1)), 1);
    EXPECT_EQ(DateDiff("q", ymd(2001, 3, 31), ymd(2001, 4, 1)), 1);
    EXPECT_EQ(DateDiff("d", ymd(2001, 1, 1), ymd(2001, 3, 1)), 59);
    EXPECT_EQ(DateDiff("d", Date{ymd(2001, 1, 1).serial + 0.9}, ymd(2001, 1, 2)), 1);
    // "w" counts full weeks, and 13 days hold one. "ww" counts the starts of weeks passed, so it
    // depends on the first day given.
    EXPECT_EQ(DateDiff("w", ymd(2001, 1, 1), ymd(2001, 1, 14)), 1);
    EXPECT_EQ(DateDiff("ww", ymd(2001, 1, 6), ymd(2001, 1, 7)), 1); // Saturday to Sunday
    EXPECT_EQ(DateDiff("ww", ymd(2001, 1, 6), ymd(2001, 1, 7), vbMonday), 0);
    // 0.99 is in hour 23 and 1.01 in hour 24, which makes one boundary though only about half an
    // hour passes.
    EXPECT_EQ(DateDiff("h", Date{0.99}, Date{1.01}), 1);
    EXPECT_EQ(DateDiff("n", TimeSerial(10, 0, 59), TimeSerial(10, 1, 0)), 1);
    EXPECT_EQ(DateDiff("s", Date{0}, Date{1}), 86400);
}

TEST(Dates, DatePart) {
    EXPECT_EQ(DatePart("q", ymd(2001, 5, 1)), 2);
    // 31 days of January plus 1.
    EXPECT_EQ(DatePart("y", ymd(2001, 2, 1)), 32);
    EXPECT_EQ(DatePart("ww", ymd(2001, 1, 1)), 1);
    EXPECT_EQ(DatePart("ww", ymd(2001, 1, 7)), 2); // the first Sunday starts week 2
    EXPECT_EQ(DatePart("w", ymd(2001, 1, 1)), 2);
}

TEST(Dates, Names) {
    EXPECT_EQ(MonthName(1), "enero");
    EXPECT_EQ(MonthName(9, true), "sep");
    // Numbered from Sunday as 1, so 2 is Monday.
    EXPECT_EQ(WeekdayName(2), "lunes");
    EXPECT_EQ(WeekdayName(4), "miércoles");
    EXPECT_EQ(WeekdayName(7, true), "sáb");
    EXPECT_EQ(testkit::raisedError([] { MonthName(13); }), 5);
}

} // namespace
