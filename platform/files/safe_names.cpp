/*
 * Joins names to a folder only after checkedName has trimmed and checked each one. A relative path
 * is split first and goes through the same check part by part.
 */
#include "safe_names.h"

#include "platform/runtime/error.h"

#include <QStringList>

namespace files {
namespace {

constexpr int badFileName = 52;

bool forbidden(QChar c) {
    return c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
}

// Trimming comes before the empty check, so "." and ".." shrink to nothing and raise 52, while
// "A.TXT. " becomes "A.TXT".
QString checkedName(const QString& name) {
    QString kept = name;
    while (!kept.isEmpty() && (kept.back() == ' ' || kept.back() == '.')) kept.chop(1);
    if (kept.isEmpty()) rt::raise(badFileName);
    for (QChar c : kept)
        if (forbidden(c)) rt::raise(badFileName);
    return kept;
}

QString join(const QString& folder, const QString& relative) {
    if (folder.isEmpty()) return relative;
    return folder.endsWith('/') ? folder + relative : folder + '/' + relative;
}

} // namespace

QString plainNameIn(const QString& folder, const QString& name) {
    return join(folder, checkedName(name));
}

bool isPlainName(const QString& name) {
    try {
        return checkedName(name) == name;
    } catch (const rt::Error&) {
        return false;
    }
}

QString relativePathIn(const QString& folder, const QString& relativePath) {
    QString path = relativePath;
    path.replace('\\', '/');
    QStringList names;
    // A leading, trailing or doubled separator yields an empty part, which raises 52; this is what
    // refuses "/X.DAT".
    for (const QString& part : path.split('/')) names << checkedName(part);
    return join(folder, names.join('/'));
}

} // namespace files
