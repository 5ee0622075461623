#include "file_error.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace files {

void raiseFileError(int systemError, const QString& path) {
    switch (systemError) {
    case ENOENT:
        rt::raise(parentFolderExists(path) ? 53 : 76);
    case ENOTDIR:
        rt::raise(76);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        rt::raise(70);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        rt::raise(61);
    case EIO:
        rt::raise(57);
    case EMFILE:
    case ENFILE:
        rt::raise(67);
    case ENXIO:
    case ENODEV:
        rt::raise(68);
    default:
        rt::raise(75);
    }
}

void raiseSymbolicLink(const QString& path) {
    throw rt::Error(
        75, rt::errorText(75) +
                QStringLiteral(": %1 es un enlace simbólico y no se escribe a través de él").arg(path));
}

void raiseNotAFile(const QString& path) {
    throw rt::Error(75, rt::errorText(75) + QStringLiteral(": %1 no es un fichero").arg(path));
}

bool parentFolderExists(const QString& path) {
    return QFileInfo(path).absoluteDir().exists();
}

} // namespace files
