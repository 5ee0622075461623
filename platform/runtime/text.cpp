/*
 * Implements the Basic-style text functions on QString: cutting, trimming, searching, comparing,
 * pattern matching and code page 1252 conversion. Callers count positions from one and Qt from
 * zero, so arguments are checked and shifted by one on the way in and results shifted back on the
 * way out. Arguments out of range go to raise with 5, and malformed patterns with 93. Text mode
 * works in two ways: StrComp ranks characters by weights that set accents aside at first, while
 * searching and Like fold case only.
 */
#include "text.h"

#include "error.h"

#include <array>

namespace rt {
namespace {

// Sort weight of one character under text compare: letters by their base letter (case and accents folded),
// "ñ" between "n" and "o"; the second value tells accented letters from plain ones when all else is equal.
struct Weight {
    char32_t primary;
    char32_t secondary;
};

// Base letters get twice their code, which leaves a free odd number after each: "n" is 220, "ñ"
// 221 and "o" 222.
Weight weightOf(QChar c) {
    const QChar lower = c.toLower();
    // This must come before the decomposition, which would split "ñ" into "n" and a tilde and rank
    // it as an accented "n".
    if (lower == QChar(0xF1)) return {char32_t('n') * 2 + 1, 0};
    // "á" splits into "a" and an accent, so it gets the primary 194 of a plain "a" and its own
    // code as secondary.
    const QString decomposed = QString(lower).normalized(QString::NormalizationForm_D);
    if (decomposed.size() > 1 && decomposed[0].unicode() < 128)
        return {char32_t(decomposed[0].unicode()) * 2, lower.unicode()};
    if (lower.unicode() < 128) return {char32_t(lower.unicode()) * 2, 0};
    // The offset puts all other characters after the ASCII ones, whose primary is at most 254.
    return {char32_t(lower.unicode()) + 0x10000, 0};
}

// Accents still count here, so "a" and "á" differ in a pattern even though StrComp gives them the
// same primary weight.
bool sameChar(QChar a, QChar b, CompareMethod method) {
    if (method == CompareMethod::Binary) return a == b;
    return a == b || a.toLower() == b.toLower();
}

Qt::CaseSensitivity sensitivity(CompareMethod method) {
    return method == CompareMethod::Binary ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Code page 1252, codes 128 to 159; 0 marks the five codes the code page leaves undefined (they map to the
// control characters of the same number, as the conversion of the original did).
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QChar fromCp1252(int code) {
    // The range test must come first, as it keeps the index inside the table. A 0 entry fails the
    // last test, so code 129 becomes U+0081 below.
    if (code >= 128 && code < 160 && cp1252High[code - 128]) return QChar(cp1252High[code - 128]);
    return QChar(static_cast<char16_t>(code));
}

int toCp1252(QChar c) {
    const char16_t u = c.unicode();
    // These codes are the same in both sets. Code 0 returns here, so the search below cannot take
    // an undefined entry for it.
    if (u < 128 || (u >= 160 && u < 256)) return u;
    for (int i = 0; i < 32; ++i)
        if (cp1252High[i] == u) return 128 + i;
    // The five undefined codes map back to themselves, which keeps Chr and Asc inverse over 0 to
    // 255.
    if (u >= 128 && u < 160 && !cp1252High[u - 128]) return u;
    return '?';
}

// Matches pattern[p..] against s[i..]; lists are checked when met.
bool likeAt(const QString& s, qsizetype i, const QString& pat, qsizetype p, CompareMethod method) {
    // Each turn matches one pattern element and moves both positions on; only "*" needs recursion,
    // to try the remaining pattern at different places.
    while (p < pat.size()) {
        const QChar pc = pat[p];
        if (pc == '*') {
            while (p < pat.size() && pat[p] == '*') ++p;
            // A final "*" takes whatever is left. Otherwise the rest of the pattern is tried from
            // every position, the end included, so that "*" can also stand for nothing.
            if (p == pat.size()) return true;
            for (qsizetype k = i; k <= s.size(); ++k)
                if (likeAt(s, k, pat, p, method)) return true;
            return false;
        }
        if (pc == '[') {
            const qsizetype close = pat.indexOf(']', p + 1);
            // Tested before the end of the text, so an unclosed list raises even when no character
            // is left for it. A list is not looked at if an earlier element has already failed.
            if (close < 0) raise(93);
            if (i >= s.size()) return false;
            QString list = pat.mid(p + 1, close - p - 1);
            bool negate = false;
            if (list.startsWith('!')) {
                negate = true;
                list.remove(0, 1);
            }
            // In text mode the character and both ends of a range are lowered alike, so "[A-C]"
            // takes "b".
            const QChar c = method == CompareMethod::Text ? s[i].toLower() : s[i];
            bool in = false;
            for (qsizetype k = 0; k < list.size(); ++k) {
                QChar lo = method == CompareMethod::Text ? list[k].toLower() : list[k];
                // A range needs a character on both sides of the "-", so a "-" at the start or end
                // of the list stands for itself.
                if (k + 2 < list.size() && list[k + 1] == '-') {
                    QChar hi = method == CompareMethod::Text ? list[k + 2].toLower() : list[k + 2];
                    // The ends must rise, so "[c-a]" raises.
                    if (hi < lo) raise(93);
                    if (c >= lo && c <= hi) in = true;
                    // Together with the loop's own step this passes the three characters of the
                    // range.
                    k += 2;
                } else if (c == lo) {
                    in = true;
                }
            }
            // Covers both failures: not found in a plain list, or found in a negated one.
            if (in == negate) return false;
            ++i;
            p = close + 1;
            continue;
        }
        // From here on each element uses up one character, so an exhausted text cannot match.
        if (i >= s.size()) return false;
        if (pc == '?') {
            // any one character
        } else if (pc == '#') {
            if (s[i] < '0' || s[i] > '9') return false;
        } else if (!sameChar(s[i], pc, method)) {
            return false;
        }
        ++i;
        ++p;
    }
    // The pattern is used up, so the match holds only if the text is too: "a?" does not match
    // "abc".
    return i == s.size();
}

} // namespace

int StrComp(const QString& a, const QString& b, CompareMethod method) {
    if (method == CompareMethod::Binary) {
        // QString::compare promises only a sign, so the result is brought to -1, 0 or 1.
        const int r = QString::compare(a, b, Qt::CaseSensitive);
        return r < 0 ? -1 : r > 0 ? 1 : 0;
    }
    const qsizetype n = std::min(a.size(), b.size());
    int secondary = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Weight wa = weightOf(a[i]), wb = weightOf(b[i]);
        if (wa.primary != wb.primary) return wa.primary < wb.primary ? -1 : 1;
        // Only the first accent difference is kept, and the loop goes on, since a later difference
        // of letters outweighs it.
        if (!secondary && wa.secondary != wb.secondary) secondary = wa.secondary < wb.secondary ? -1 : 1;
    }
    // Length ranks above accents: "á" comes before "ab" because it is shorter, although its accent
    // alone would put it after.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return secondary;
}

QString Mid(const QString& s, qsizetype start) {
    if (start < 1) raise(5);
    // A start past the end is no error and gives an empty text.
    return start > s.size() ? QString() : s.mid(start - 1);
}

QString Mid(const QString& s, qsizetype start, qsizetype length) {
    if (start < 1 || length < 0) raise(5);
    // QString::mid stops at the end of the text, so a length that is too great needs no check.
    return start > s.size() ? QString() : s.mid(start - 1, length);
}

QString Left(const QString& s, qsizetype length) {
    if (length < 0) raise(5);
    return s.left(length);
}

QString Right(const QString& s, qsizetype length) {
    if (length < 0) raise(5);
    return s.right(length);
}

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.left(n);
}

QString Trim(const QString& s) {
    return LTrim(RTrim(s));
}

// Counts UTF-16 units, so a character outside the basic plane counts as two.
qsizetype Len(const QString& s) {
    return s.size();
}

QString UCase(const QString& s) {
    return s.toUpper();
}

QString LCase(const QString& s) {
    return s.toLower();
}

QString Space(qsizetype count) {
    if (count < 0) raise(5);
    return QString(count, ' ');
}

QString String(qsizetype count, int code) {
    // The upper limit is that of code page 1252, through which the code is read: 128 gives "€".
    if (count < 0 || code < 0 || code > 255) raise(5);
    return QString(count, fromCp1252(code));
}

QString String(qsizetype count, const QString& character) {
    if (count < 0 || character.isEmpty()) raise(5);
    return QString(count, character[0]);
}

qsizetype InStr(const QString& s, const QString& find, CompareMethod method) {
    return InStr(1, s, find, method);
}

qsizetype InStr(qsizetype start, const QString& s, const QString& find, CompareMethod method) {
    if (start < 1) raise(5);
    // Comes before the test for an empty search text, so searching for "" in "" gives 0 and not 1.
    if (start > s.size()) return 0;
    if (find.isEmpty()) return start;
    // indexOf gives -1 when nothing is found, and adding one makes that the 0 callers expect.
    return s.indexOf(find, start - 1, sensitivity(method)) + 1;
}

qsizetype InStrRev(const QString& s, const QString& find, qsizetype start, CompareMethod method) {
    if (start == 0 || start < -1) raise(5);
    // -1 stands for the end of the text.
    if (start == -1) start = s.size();
    if (start > s.size() || s.isEmpty()) return 0;
    if (find.isEmpty()) return start;
    // Without this the position below would be negative, and lastIndexOf would count it from the
    // end of the text.
    if (find.size() > start) return 0;
    // The match must end at or before start, so its first character lies find.size() earlier. For
    // "b" in "abcabc" from 4 the search begins at index 3, finds index 1 and returns 2.
    return s.lastIndexOf(find, start - find.size(), sensitivity(method)) + 1;
}

QString Replace(const QString& s, const QString& find, const QString& with, qsizetype start, qsizetype count,
                CompareMethod method) {
    if (start < 1 || count < -1) raise(5);
    // The result starts at start; what comes before is left out, not copied.
    QString out = start > s.size() ? QString() : s.mid(start - 1);
    if (find.isEmpty() || count == 0) return out;
    qsizetype at = 0;
    // A count of -1 sets no limit, and the loop then ends when nothing more is found.
    for (qsizetype done = 0; count < 0 || done < count; ++done) {
        at = out.indexOf(find, at, sensitivity(method));
        if (at < 0) break;
        out.replace(at, find.size(), with);
        // Skips the inserted text, so replacing "a" by "aa" does not find its own output.
        at += with.size();
    }
    return out;
}

int Asc(const QString& s) {
    if (s.isEmpty()) raise(5);
    return toCp1252(s[0]);
}

QString Chr(int code) {
    if (code < 0 || code > 255) raise(5);
    return QString(fromCp1252(code));
}

int AscW(const QString& s) {
    if (s.isEmpty()) raise(5);
    return s[0].unicode();
}

QString ChrW(int code) {
    // Negative codes are the upper half of the 16-bit range written as signed numbers: the mask
    // turns -1 into 0xFFFF.
    if (code < -32768 || code > 65535) raise(5);
    return QString(QChar(static_cast<char16_t>(code & 0xFFFF)));
}

bool Like(const QString& s, const QString& pattern, CompareMethod method) {
    return likeAt(s, 0, pattern, 0, method);
}

QString LSet(const QString& s, qsizetype width) {
    return s.size() >= width ? s.left(width) : s + QString(width - s.size(), ' ');
}

// Blanks go in front, but a text that is too long still keeps its left part, as in LSet.
QString RSet(const QString& s, qsizetype width) {
    return s.size() >= width ? s.left(width) : QString(width - s.size(), ' ') + s;
}

} // namespace rt
