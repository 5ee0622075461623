#include "file_names.h"

#include <QDir>
#include <QFileInfo>

namespace dao::detail {

QString resolvePath(const QString& path) {
    QString normalised = QDir::fromNativeSeparators(path);
    if (QFileInfo::exists(normalised)) return normalised;
    const QFileInfo info(normalised);
    const QString folder = info.path() == normalised ? QString() : info.path();
    QString resolvedFolder = folder.isEmpty() || folder == QLatin1String(".") || folder == QLatin1String("/")
                                 ? folder
                                 : resolvePath(folder);
    const QDir dir(resolvedFolder.isEmpty() ? QStringLiteral(".") : resolvedFolder);
    const QString name = info.fileName();
    for (const QString& entry :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return resolvedFolder.isEmpty() ? normalised : QDir(resolvedFolder).filePath(name);
}

} // namespace dao::detail
