#include "trusted_library.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace com {
namespace {

QString runningProgramFolder() {
    static const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder;
}

} // namespace

LibraryFile checkLibraryFile(const QString& file, const QString& programFolder) {
    const QFileInfo info(QFileInfo(file).canonicalFilePath());
    LibraryFile checked{info.filePath(), {}};
    if (checked.path.isEmpty()) return checked;
    const QString folder = info.path();
    if (folder != QDir(programFolder).canonicalPath() && folder != runningProgramFolder()) {
        checked.refusal = QStringLiteral("no está en la carpeta del programa");
        return checked;
    }
    static const QRegularExpression libraryName(QStringLiteral("^lib[A-Za-z0-9_]+\\.so$"));
    if (!info.isFile() || !libraryName.match(info.fileName()).hasMatch())
        checked.refusal = QStringLiteral("no es un módulo de este programa");
    return checked;
}

} // namespace com
