#include "file_error.h"
#include "file_steps.h"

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

namespace {

bool isPermissionError(int systemError) {
    return systemError == EACCES || systemError == EPERM || systemError == EROFS || systemError == ETXTBSY;
}

[[noreturn]] void raiseRefused(const QString& what) {
    throw rt::Error(70, rt::errorText(70) + QStringLiteral(": ") + what);
}

} // namespace

void raiseReadError(int systemError, const QString& path) {
    if (isPermissionError(systemError))
        raiseRefused(QStringLiteral("no se puede leer el fichero %1").arg(path));
    raiseFileError(systemError, path);
}

void raiseWriteError(int systemError, const QString& path) {
    if (!isPermissionError(systemError)) raiseFileError(systemError, path);
    if (!nameTaken(path)) raiseFolderWriteError(systemError, path);
    raiseRefused(QStringLiteral("no se puede grabar el fichero %1").arg(path));
}

void raiseFolderWriteError(int systemError, const QString& path) {
    if (isPermissionError(systemError))
        raiseRefused(
            QStringLiteral("no se puede grabar en la carpeta %1").arg(QFileInfo(path).absolutePath()));
    raiseFileError(systemError, path);
}

void raiseSymbolicLink(const QString& path) {
    throw rt::Error(75,
                    rt::errorText(75) +
                        QStringLiteral(": %1 es un enlace simbólico y no se abre a través de él").arg(path));
}

void raiseNotAFile(const QString& path) {
    throw rt::Error(75, rt::errorText(75) + QStringLiteral(": %1 no es un fichero").arg(path));
}

bool parentFolderExists(const QString& path) {
    return QFileInfo(path).absoluteDir().exists();
}

} // namespace files
