#include "file_error.h"
#include "file_steps.h"
#include "shared_access.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace files {
namespace {

bool isPermissionError(int systemError) {
    return systemError == EACCES || systemError == EPERM || systemError == EROFS || systemError == ETXTBSY;
}

[[noreturn]] void raiseRefused(const QString& what) {
    throw rt::Error(70, rt::errorText(70) + QStringLiteral(": ") + what);
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool isSticky(const QString& folder) {
    struct stat info {};
    return ::stat(QFile::encodeName(folder).constData(), &info) == 0 && (info.st_mode & S_ISVTX);
}

// A refusal that another user's file or folder gives, told with whose it is and what to do: `does` says what
// it keeps the others from, `asks` what its owner may do. Empty when `path` is not another user's.
QString othersRefusal(const QString& path, const QString& does, const QString& asks) {
    const QString owner = otherOwnerOf(path);
    if (owner.isEmpty()) return {};
    return QStringLiteral("%1 es del usuario %2 y %3. Pida a %2, o al administrador del equipo, que %4")
        .arg(native(path), owner, does, asks);
}

// `what` refused, followed by whose it is when another user's refusal explains it.
[[noreturn]] void raiseRefused(const QString& what, const QString& others) {
    raiseRefused(others.isEmpty() ? what : what + QStringLiteral(": ") + others);
}

} // namespace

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
        // Another user's file or folder (a killed run's) is told by name, never as a bare refusal.
        if (const QString others = othersRefusal(path, QStringLiteral("no deja usarlo a los demás"),
                                                 QStringLiteral("le dé permiso o que lo quite"));
            !others.isEmpty())
            raiseRefused(others);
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

void raiseReadError(int systemError, const QString& path) {
    if (!isPermissionError(systemError)) raiseFileError(systemError, path);
    raiseRefused(QStringLiteral("no se puede leer el fichero %1").arg(path),
                 othersRefusal(path, QStringLiteral("no deja leerlo a los demás"),
                               QStringLiteral("le dé permiso para leerlo")));
}

void raiseWriteError(int systemError, const QString& path) {
    if (!isPermissionError(systemError)) raiseFileError(systemError, path);
    if (!nameTaken(path)) raiseFolderWriteError(systemError, path);
    raiseRefused(QStringLiteral("no se puede grabar el fichero %1").arg(path),
                 othersRefusal(path, QStringLiteral("no deja grabarlo a los demás"),
                               QStringLiteral("le dé permiso para grabarlo o que lo quite")));
}

void raiseFolderWriteError(int systemError, const QString& path) {
    if (!isPermissionError(systemError)) raiseFileError(systemError, path);
    const QString folder = QFileInfo(path).absolutePath();
    // In a folder with the sticky bit only a file's owner may replace or remove it.
    QString others;
    if (isSticky(folder))
        others = othersRefusal(
            path,
            QStringLiteral("en la carpeta %1 solo su dueño puede sustituirlo o quitarlo").arg(native(folder)),
            QStringLiteral("lo quite"));
    if (others.isEmpty())
        others = othersRefusal(folder, QStringLiteral("no deja grabar en ella a los demás"),
                               QStringLiteral("le dé permiso para grabar en ella"));
    raiseRefused(QStringLiteral("no se puede grabar en la carpeta %1").arg(folder), others);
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
