#include "platform/system/single_instance.h"

#include "platform/system/program_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sys {
namespace {

// "Tovel.lck" becomes "Tovel-<mark of the program folder>.lck" in the user's runtime folder.
QString lockPath(const QString& lockName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return {};
    const QFileInfo program(programFolder());
    const QString canonical = program.canonicalFilePath();
    const QString programPath = canonical.isEmpty() ? QDir::cleanPath(program.absoluteFilePath()) : canonical;
    const QByteArray mark =
        QCryptographicHash::hash(programPath.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QFileInfo name(lockName);
    return QDir::cleanPath(QDir(folder).filePath(name.path() + u'/' + name.completeBaseName() + u'-' +
                                                 QString::fromLatin1(mark) + u'.' + name.suffix()));
}

} // namespace

SingleInstance::SingleInstance(const QString& lockName) : path_(lockPath(lockName)), lock_(path_) {}

bool SingleInstance::acquire() {
    if (path_.isEmpty()) return false;
    return lock_.isLocked() || lock_.tryLock(0);
}

bool SingleInstance::heldByAnother() const {
    return !path_.isEmpty() && lock_.error() == QLockFile::LockFailedError;
}

} // namespace sys
