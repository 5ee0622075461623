/*
 * Finds the database file that a given path means, matching its letter case against the disk and
 * following links in its folders, and raises the error for a file that is itself a link.
 */
#include "file_names.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>

namespace dao::detail {

QString resolvePath(const QString& path) {
    QString normalised = QDir::fromNativeSeparators(path);
    if (QFileInfo::exists(normalised)) return normalised;
    const QFileInfo info(normalised);
    const QString folder = info.path() == normalised ? QString() : info.path();
    // The folder is resolved before the name is looked for in it, so a difference of case is
    // matched at any depth: "Data/Sub/x" resolves "Data/Sub", which resolves "Data" first. The
    // recursion ends at an existing folder, ".", "/" or none.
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

QString throughFolderLinks(const QString& path) {
    const QFileInfo file(path);
    // canonicalFilePath is empty for a folder that does not exist; the path then goes back as
    // given.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? path : QDir(folder).filePath(file.fileName());
}

void raiseDatabaseLink(const QString& path) {
    throw rt::Error(75,
                    rt::errorText(75) +
                        QStringLiteral(": la base de datos %1 es un enlace simbólico. Una base de datos se "
                                       "abre donde está, nunca a través de un enlace; las carpetas que la "
                                       "contienen sí pueden serlo.")
                            .arg(QDir::toNativeSeparators(path)));
}

} // namespace dao::detail
