/*
 * Finds files on a case-sensitive disk from paths written with backslashes and in any letter case,
 * and lists a folder's files by mask. findPath walks the path from the left, reading a folder's
 * entries only for a component that is missing as written.
 */
#include "path_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace files {
namespace {

QString join(const QString& folder, const QString& name) {
    // An empty folder is the start of a relative path; a slash here would make it absolute.
    if (folder.isEmpty()) return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The entry of `folder` that matches `name` without regard to case, or an empty text.
QString matchInFolder(const QString& folder, const QString& name) {
    const QStringList entries =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

} // namespace

QString fromOriginalPath(const QString& path) {
    QString converted = path;
    converted.replace('\\', '/');
    return converted;
}

QString findPath(const QString& path) {
    const QString given = fromOriginalPath(path);
    if (given.isEmpty() || QFileInfo::exists(given)) return given;

    QString resolved = given.startsWith('/') ? QStringLiteral("/") : QString();
    bool onDisk = true;
    const QStringList parts = given.split('/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        QString name = part;
        // With only "datos" on disk, "DATOS\X\Y.MDB" becomes "datos/X/Y.MDB": X is not found,
        // which clears onDisk, and Y.MDB is joined without another search.
        if (onDisk && part != QLatin1String(".") && part != QLatin1String("..") &&
            !QFileInfo::exists(join(resolved, part))) {
            name = matchInFolder(resolved, part);
            if (name.isEmpty()) {
                name = part;
                onDisk = false;
            }
        }
        resolved = join(resolved, name);
    }
    // The split dropped a closing slash, which is put back.
    if (given.endsWith('/') && !resolved.endsWith('/')) resolved += '/';
    return resolved;
}

QStringList filesMatching(const QString& folder, const QStringList& masks) {
    QStringList filters = masks;
    // To Qt "*.*" asks for a dot in the name, so it would miss a file called "LEEME".
    for (QString& f : filters)
        if (f.trimmed() == u"*.*") f = QStringLiteral("*");
    QDir dir(folder);
    dir.setNameFilters(filters); // matched without regard to case
    return dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace files
