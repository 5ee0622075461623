#include "folders.h"

#include "file_error.h"
#include "path_lookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <cerrno>
#include <sys/stat.h>

namespace files {
namespace {

QMutex overrideMutex;
QString overrideFolder;

QString withSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

QString executableFolder() {
    static const QString folder = withSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    return folder;
}

} // namespace

QString programFolder() {
    QMutexLocker lock(&overrideMutex);
    return overrideFolder.isEmpty() ? executableFolder() : overrideFolder;
}

void setProgramFolder(const QString& folder) {
    QMutexLocker lock(&overrideMutex);
    overrideFolder = folder.isEmpty() ? QString() : withSlash(QDir(fromOriginalPath(folder)).absolutePath());
}

QString dataFolder() {
    return withSlash(findPath(programFolder() + QStringLiteral("DATOS")));
}

QString ensureDataFolder() {
    const QString folder = dataFolder();
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST)
        raiseFileError(errno, folder.chopped(1));
    if (!QFileInfo(folder).isDir()) raiseFileError(EEXIST, folder.chopped(1));
    return folder;
}

} // namespace files
