#include "collation.h"

#include <QChar>
#include <array>

namespace dao::detail {
namespace {

// First- and second-level weights of one character.
struct Weight {
    char32_t base;
    char32_t accent;
};

// Latin letters with diacritics decompose into a base letter and a combining mark; the table covers the
// Latin blocks that code page 1252 can hold, built once from Unicode's decompositions.
constexpr char32_t TableEnd = 0x250;

const std::array<Weight, TableEnd>& latinWeights() {
    static const std::array<Weight, TableEnd> table = [] {
        std::array<Weight, TableEnd> t{};
        for (char32_t c = 0; c < TableEnd; ++c) {
            const QChar ch(static_cast<char16_t>(c));
            const QString decomposed =
                ch.decompositionTag() == QChar::Canonical ? ch.decomposition() : QString();
            if (decomposed.size() >= 2) {
                t[c] = {QChar(decomposed.at(0)).toCaseFolded().unicode(), decomposed.at(1).unicode()};
            } else {
                t[c] = {ch.toCaseFolded().unicode(), 0};
            }
        }
        return t;
    }();
    return table;
}

Weight weightOf(char32_t c) {
    if (c < TableEnd) return latinWeights()[c];
    return {QChar::toCaseFolded(c), 0};
}

char32_t decodeUtf8(const unsigned char*& p, const unsigned char* end) {
    const unsigned char lead = *p++;
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : lead & 0x1F;
    while (extra-- > 0 && p < end && (*p & 0xC0) == 0x80) c = (c << 6) | (*p++ & 0x3F);
    return c;
}

template <class NextA, class NextB> int compareWeights(NextA nextA, NextB nextB) {
    // First level over the whole text, then the accents; case never decides.
    int accentOrder = 0;
    for (;;) {
        auto [hasA, a] = nextA();
        auto [hasB, b] = nextB();
        if (!hasA || !hasB) {
            if (hasA != hasB) return hasA ? 1 : -1;
            return accentOrder;
        }
        if (a.base != b.base) return a.base < b.base ? -1 : 1;
        if (accentOrder == 0 && a.accent != b.accent) accentOrder = a.accent < b.accent ? -1 : 1;
    }
}

int asciiFold(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// The comparison from the first byte that is not plain ASCII in either text, at `i`: apart from the fast
// path so that the common case runs without its frame.
[[gnu::noinline]] int compareWeightsFrom(const unsigned char* a, int aLength, const unsigned char* b,
                                         int bLength, int i) {
    const unsigned char* pa = a + i;
    const unsigned char* pb = b + i;
    const unsigned char* ea = a + aLength;
    const unsigned char* eb = b + bLength;
    auto nextA = [&]() -> std::pair<bool, Weight> {
        if (pa >= ea) return {false, {}};
        return {true, weightOf(decodeUtf8(pa, ea))};
    };
    auto nextB = [&]() -> std::pair<bool, Weight> {
        if (pb >= eb) return {false, {}};
        return {true, weightOf(decodeUtf8(pb, eb))};
    };
    return compareWeights(nextA, nextB);
}

} // namespace

int compareUtf8(const char* aText, int aLength, const char* bText, int bLength) {
    const auto* a = reinterpret_cast<const unsigned char*>(aText);
    const auto* b = reinterpret_cast<const unsigned char*>(bText);
    // Plain ASCII is the common case: fold case and compare byte by byte.
    const int common = aLength < bLength ? aLength : bLength;
    int i = 0;
    // Keys mostly share a prefix of plain bytes, such as the digits of a code: equal bytes need no folding.
    while (i < common && a[i] == b[i] && !(a[i] & 0x80)) ++i;
    for (; i < common; ++i) {
        if ((a[i] | b[i]) & 0x80) break;
        const int fa = asciiFold(a[i]), fb = asciiFold(b[i]);
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    if (i == common) {
        if (aLength == bLength) return 0;
        // One text is a prefix of the other, unless an accented letter follows (handled below).
        if (i < aLength && !(a[i] & 0x80)) return 1;
        if (i < bLength && !(b[i] & 0x80)) return -1;
    }
    return compareWeightsFrom(a, aLength, b, bLength, i);
}

int compareText(const QString& a, const QString& b) {
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return compareUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
}

int collateText(void*, int aLength, const void* a, int bLength, const void* b) {
    return compareUtf8(static_cast<const char*>(a), aLength, static_cast<const char*>(b), bLength);
}

} // namespace dao::detail
