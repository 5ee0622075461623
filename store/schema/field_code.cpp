#include "store/schema/field_code.h"

namespace schema {

namespace {

// The leading decimal digits of a text as a number, as the original's Val read a code such as "5".
int leadingNumber(const QString& text) {
    int value = 0;
    for (QChar c : text.trimmed()) {
        if (!c.isDigit()) break;
        value = value * 10 + c.digitValue();
        if (value > 1'000'000) break;
    }
    return value;
}

} // namespace

FieldSpec fieldFromCode(const QString& code) {
    const int width = leadingNumber(code);
    if (width > 0) return {kTextType, width, true};
    FieldSpec spec;
    spec.type = leadingNumber(code.mid(1));
    spec.size = 0;
    const QChar first = code.isEmpty() ? QChar() : code.at(0);
    spec.allowZeroLength = !(first == QLatin1Char('F') || first == QLatin1Char('B'));
    return spec;
}

QString fieldName(int position) {
    return QStringLiteral("campo%1").arg(position);
}

} // namespace schema
