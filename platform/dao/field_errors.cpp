#include "field_errors.h"

namespace dao {
namespace {

// The engine's text for 3163 begins with these words; the named form puts the field after them.
const QString& subject() {
    static const QString words = QStringLiteral("El campo ");
    return words;
}

} // namespace

rt::Error fieldTooSmallError(const QString& field) {
    QString text = rt::errorText(3163);
    if (text.startsWith(subject())) text.insert(subject().size(), u'\'' + field + QStringLiteral("' "));
    return rt::Error(3163, text);
}

QString fieldTooSmall(const rt::Error& error) {
    const QString& text = error.description();
    if (error.number() != 3163 || !text.startsWith(subject() + u'\'')) return QString();
    const qsizetype begin = subject().size() + 1;
    const qsizetype end = text.indexOf(u'\'', begin);
    return end < 0 ? QString() : text.mid(begin, end - begin);
}

} // namespace dao
