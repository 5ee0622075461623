#include "platform/system/single_instance.h"

#include "platform/system/program_folder.h"

#include <QDir>

namespace sys {

SingleInstance::SingleInstance(const QString& lockName) : lock_(QDir(programFolder()).filePath(lockName)) {}

bool SingleInstance::acquire() {
    return lock_.isLocked() || lock_.tryLock(0);
}

} // namespace sys
