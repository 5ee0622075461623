#include "folders.h"

#include "file_error.h"
#include "path_lookup.h"
#include "shared_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace files {
namespace {

struct Override {
    QMutex mutex;
    QString folder;
};

// Shared by every library of the process; built on first use, whatever the order of static set-up.
Override& programFolderOverride() {
    static Override instance;
    return instance;
}

QString withSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

QString executableFolder() {
    static const QString folder = withSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    return folder;
}

} // namespace

QString programFolder() {
    Override& current = programFolderOverride();
    QMutexLocker lock(&current.mutex);
    return current.folder.isEmpty() ? executableFolder() : current.folder;
}

void setProgramFolder(const QString& folder) {
    Override& current = programFolderOverride();
    QMutexLocker lock(&current.mutex);
    current.folder = folder.isEmpty() ? QString() : withSlash(QDir(fromOriginalPath(folder)).absolutePath());
}

QString dataFolder() {
    return withSlash(findPath(programFolder() + QStringLiteral("DATOS")));
}

QString ensureDataFolder() {
    const QString folder = dataFolder();
    // Every user of the program folder keeps the data there: it takes the program folder's group and mode.
    makeSharedFolder(folder.chopped(1));
    if (!QFileInfo(folder).isDir()) raiseFileError(EEXIST, folder.chopped(1));
    return folder;
}

} // namespace files
