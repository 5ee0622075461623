/*
 * Resolves a file's links, then judges the result in a fixed order: existence, folder, kind of
 * file and name, with the first failure deciding the refusal.
 */
#include "trusted_library.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace com {
namespace {

// lib<name>.so, the name of letters, digits and underscores.
bool isLibraryName(const QString& fileName) {
    const QStringView name = QStringView(fileName);
    // The affixes take six characters, so "lib.so" fails here while "liba.so" leaves the middle
    // "a".
    if (name.size() <= 6 || !name.startsWith(u"lib") || !name.endsWith(u".so")) return false;
    const QStringView middle = name.sliced(3, name.size() - 6);
    return std::all_of(middle.begin(), middle.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

// Worked out at the first call and kept for the life of the process.
QString runningProgramFolder() {
    static const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder;
}

} // namespace

LibraryFile checkLibraryFile(const QString& file, const QString& programFolder) {
    const QFileInfo info(QFileInfo(file).canonicalFilePath());
    LibraryFile checked{info.filePath(), {}};
    // A missing file has an empty refusal too, so callers must look at the path first.
    if (checked.path.isEmpty()) return checked;
    const QString folder = info.path();
    if (folder != QDir(programFolder).canonicalPath() && folder != runningProgramFolder()) {
        checked.refusal = QStringLiteral("no está en la carpeta del programa");
        return checked;
    }
    if (!info.isFile() || !isLibraryName(info.fileName()))
        checked.refusal = QStringLiteral("no es un módulo de este programa");
    return checked;
}

} // namespace com
