#include "platform/dao/collation.h"

#include <gtest/gtest.h>

namespace {

using dao::detail::compareText;

struct Ordered {
    const char* lower;
    const char* higher;
};

TEST(Collation, OrdersWithoutRegardToCaseAndAccentsNextToTheirLetter) {
    const Ordered cases[] = {
        {"abc", "abd"},     {"ABC", "abd"},    {"abc", "ABD"},
        {"a", "á"},         {"á", "b"},        {"Jose", "José"},
        {"José", "Josf"},   {"ab", "abc"},     {"", "a"},
        {"Munoz", "Muñoz"}, {"Muñoz", "Munp"}, {"Z", "ángel"} /* accent sorts with its letter: á < z */,
    };
    for (const auto& c : cases) {
        const QString lower = QString::fromUtf8(c.lower), higher = QString::fromUtf8(c.higher);
        if (lower == "Z") {
            EXPECT_GT(compareText(lower, higher), 0) << c.lower << " / " << c.higher;
            continue;
        }
        EXPECT_LT(compareText(lower, higher), 0) << c.lower << " < " << c.higher;
        EXPECT_GT(compareText(higher, lower), 0) << c.higher << " > " << c.lower;
    }
}

TEST(Collation, EqualTextsDifferOnlyInCase) {
    const char* pairs[][2] = {{"abc", "ABC"}, {"Ñandú", "ñANDÚ"}, {"", ""}, {"Campo0", "campo0"}};
    for (const auto& p : pairs)
        EXPECT_EQ(compareText(QString::fromUtf8(p[0]), QString::fromUtf8(p[1])), 0) << p[0];
    EXPECT_NE(compareText("Jose", QString::fromUtf8("José")), 0);
    EXPECT_NE(compareText("abc ", "abc"), 0);
}

} // namespace
