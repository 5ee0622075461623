/*
 * Turns the current row of a lookup query into one line of fixed-width text. buildLookupLine walks
 * the codes, has readColumnCode split each one and columnText fetch and pad the field, then joins
 * the pieces; buildAccountingLine works from a fixed table of positions instead of codes. Both
 * read through LookupRow and leave moving to the next row to the caller.
 */
#include "lookup/core/lookup_line.h"

#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace lookup {
namespace {

// Padding before cutting gives exactly `width` characters: at width 4, "AB" gains two blanks and
// "ABCDE" becomes "ABCD".
QString leftAligned(const QString& text, int width) {
    return rt::Left(text + rt::Space(width), width);
}

// A text that is too long loses its leading characters: "12345" at width 3 gives "345".
QString rightAligned(const QString& text, int width) {
    return rt::Right(rt::Space(width) + text, width);
}

QString textOf(const rt::Variant& value) {
    return value.isNull() ? QString() : value.toString();
}

// The text of one column, or a null QString for a layout that adds nothing.
QString columnText(const ColumnCode& code, int column, const LookupRow& row, LineFlavour flavour) {
    const bool payroll = flavour == LineFlavour::Payroll;
    // The number goes in without leading zeros, so the code "052" looks up "campo5".
    const auto named = [&] { return row.fieldPosition(QStringLiteral("campo%1").arg(code.field)); };
    switch (code.layout.unicode()) {
    case '0':
    case '1': {
        const int position = named();
        const rt::Variant value = row.value(position);
        if (value.isNull() && !payroll) rt::raise(94);
        const int width = row.fieldSize(position);
        return code.layout == '0' ? leftAligned(textOf(value), width) : rightAligned(textOf(value), width);
    }
    case '2': {
        const int position = named();
        const rt::Variant value = row.value(position);
        if (!payroll) return rt::Format(rightAligned(textOf(value), row.fieldSize(position)), "dd/mm/yy");
        // Eight blanks match the length of "dd/mm/yy", so the columns that follow stay aligned.
        if (value.isNull()) return rt::Space(8);
        return rt::Format(rt::Variant(value.toDate()), "dd/mm/yy");
    }
    case '3': {
        if (!payroll) return {};
        // The column reads the query's field at its own position; the first column stands at 1 as well.
        const int position = std::max(column, 1);
        if (position >= row.fieldCount()) rt::raise(3265);
        return rightAligned(textOf(row.value(position)), row.fieldSize(position));
    }
    default:
        return {};
    }
}

} // namespace

ColumnCode readColumnCode(const rt::Variant& code) {
    const QString text = code.toString();
    // A code shorter than three characters gets a null layout character, for which columnText adds
    // nothing.
    return {static_cast<int>(rt::Val(rt::Left(text, 2))), text.size() >= 3 ? text.at(2) : QChar()};
}

QString buildLookupLine(const std::vector<rt::Variant>& codes, const LookupRow& row, LineFlavour flavour) {
    QString line;
    for (std::size_t c = 0; c < codes.size(); ++c) {
        const QString text = columnText(readColumnCode(codes[c]), static_cast<int>(c), row, flavour);
        // A null text adds no separator either.
        if (text.isNull()) continue;
        if (c > 0) line += QStringLiteral("  ");
        line += text;
    }
    return line;
}

QString buildAccountingLine(const LookupRow& row) {
    // The line's columns in order: the field shown and its width, one blank between columns.
    struct Column {
        int field;
        int width;
    };
    static constexpr Column columns[] = {{2, 30}, {0, 2}, {1, 12}};
    if (row.fieldCount() < 3) rt::raise(3265);
    QString line;
    for (const Column& c : columns) {
        if (!line.isEmpty()) line += ' ';
        line += leftAligned(textOf(row.value(c.field)), c.width);
    }
    return line;
}

} // namespace lookup
