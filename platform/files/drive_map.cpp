/*
 * Maps drive letters to local folders and turns paths that start with a letter into paths inside
 * its folder. Letters are stored in upper case and folders with a final "/", which lookups and
 * callers' comparisons rely on.
 */
#include "drive_map.h"

#include "path_lookup.h"
#include "safe_names.h"

#include "platform/runtime/error.h"

namespace files {
namespace {

bool hasDriveLetter(const QString& path) {
    // Only ASCII letters count, as isLetter alone would also accept "é".
    return path.size() >= 2 && path[1] == ':' && path[0].isLetter() && path[0].unicode() < 0x80;
}

} // namespace

void DriveMap::setFolder(QChar drive, const QString& folder) {
    const QChar letter = drive.toUpper();
    if (folder.isEmpty()) {
        folders_.remove(letter);
        return;
    }
    const QString local = fromOriginalPath(folder);
    folders_.insert(letter, local.endsWith('/') ? local : local + '/');
}

QString DriveMap::folder(QChar drive) const {
    return folders_.value(drive.toUpper());
}

QString DriveMap::resolve(const QString& originalPath) const {
    if (!hasDriveLetter(originalPath)) return fromOriginalPath(originalPath);
    const QString root = folder(originalPath[0]);
    if (root.isEmpty()) rt::raise(68);
    QString rest = fromOriginalPath(originalPath.mid(2));
    while (rest.startsWith('/')) rest.remove(0, 1);
    while (rest.endsWith('/')) rest.chop(1);
    // "A:" and "A:\" leave nothing after the letter and name the folder itself.
    if (rest.isEmpty()) return findPath(root);
    return findPath(relativePathIn(root, rest));
}

} // namespace files
