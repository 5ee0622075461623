/*
 * Checks how a fixed-length record lays out text fields as single-byte characters. Each test
 * builds a record, writes or reads fields by zero-based offset and width, and compares the raw
 * bytes. Bad ranges must raise error 9.
 */
#include "platform/files/record.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

using files::CodePage;
using files::Record;

TEST(Record, FieldsArePaddedWithSpacesAndCutAtTheirWidth) {
    struct Case {
        const char* text;
        QByteArray stored;
    };
    // "Peña" takes four bytes plus one space. Its literal is split because the "a" would otherwise
    // count as another hex digit of \xF1.
    const Case cases[] = {
        {"12", "12   "},
        {"", "     "},
        {"12345", "12345"},
        {"1234567", "12345"},
        {"Peña", "Pe\xF1"
                 "a "},
    };
    for (const Case& c : cases) {
        Record record(QByteArray("[.....]"), 7);
        record.setField(1, 5, QString::fromUtf8(c.text));
        EXPECT_EQ(record.bytes(), "[" + c.stored + "]") << c.text;
        EXPECT_EQ(record.field(1, 5), QString::fromLatin1(c.stored).replace(QChar(0xF1), u'ñ'));
    }
}

TEST(Record, BytesAreCompletedWithSpacesOrCutToTheLength) {
    EXPECT_EQ(Record(4).bytes(), QByteArray("    "));
    EXPECT_EQ(Record(QByteArray("ab"), 4).bytes(), QByteArray("ab  "));
    EXPECT_EQ(Record(QByteArray("abcdef"), 4).bytes(), QByteArray("abcd"));
}

TEST(Record, FieldOutsideTheRecordRaisesSubscriptOutOfRange) {
    Record record(10);
    // With length 10, {9, 2} would end at 11, and {11, 0} starts past the end even though it is
    // empty; {10, 0} is still accepted.
    const std::pair<int, int> outside[] = {{-1, 2}, {9, 2}, {11, 0}, {0, 11}, {2, -1}};
    for (const auto& [offset, width] : outside) {
        EXPECT_RAISES(record.field(offset, width), 9);
        EXPECT_RAISES(record.setField(offset, width, "x"), 9);
    }
    EXPECT_EQ(record.field(10, 0), QString());
    // The refused writes left every byte untouched.
    EXPECT_EQ(record.bytes(), QByteArray(10, ' '));
}

TEST(Record, FieldsUseTheRecordsCodePage) {
    Record record(6, CodePage::Cp437);
    record.setField(0, 6, QStringLiteral("Nº€ñ"));
    EXPECT_EQ(record.bytes(), QByteArray("N\xA7?\xA4  "));
    EXPECT_EQ(record.field(0, 4), QStringLiteral("Nº?ñ"));
}

} // namespace
