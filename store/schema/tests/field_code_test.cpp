#include "store/schema/field_code.h"

#include <gtest/gtest.h>

namespace schema {
namespace {

struct CodeCase {
    const char* code;
    FieldSpec expected;
};

TEST(FieldCode, NumbersAreTextWidthsAndOtherCodesNameAnEngineType) {
    const CodeCase cases[] = {
        {"5", {kTextType, 5, true}},   {"200", {kTextType, 200, true}},
        {"M12", {kMemoType, 0, true}}, {"F08", {kDateType, 0, false}},
        {"B1", {1, 0, false}},                              // only F and B switch zero-length text off
        {"f08", {kDateType, 0, true}},                      // and only in upper case
        {"X4", {4, 0, true}},          {"0", {0, 0, true}}, // not above 0: read as a type code
    };
    for (const CodeCase& c : cases) EXPECT_EQ(fieldFromCode(c.code), c.expected) << c.code;
}

TEST(FieldCode, FieldsAreNamedByPositionWithoutLeadingZeros) {
    EXPECT_EQ(fieldName(0), "campo0");
    EXPECT_EQ(fieldName(108), "campo108");
}

} // namespace
} // namespace schema
