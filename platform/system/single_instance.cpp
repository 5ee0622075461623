#include "platform/system/single_instance.h"

#include "platform/system/program_folder.h"

#include <QDir>

namespace sys {

SingleInstance::SingleInstance(const QString& lockName)
    : path_(QDir(programFolder()).filePath(lockName)), lock_(path_) {}

bool SingleInstance::acquire() {
    return lock_.isLocked() || lock_.tryLock(0);
}

bool SingleInstance::heldByAnother() const {
    return lock_.error() == QLockFile::LockFailedError;
}

} // namespace sys
