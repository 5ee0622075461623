#include "registry.h"

#include "platform/com/registration.h"

#include <QFileInfo>

namespace testkit {

QString builtLibrary(const QString& target) {
    // Test programs and libraries land side by side in the build's program folder.
    static const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder + QStringLiteral("/lib") + target + QStringLiteral(".so");
}

TempRegistry::TempRegistry(const QStringList& libraryTargets, DataFolder where) : TempProgramFolder(where) {
    for (const QString& target : libraryTargets) com::registerLibrary(programFolder(), builtLibrary(target));
}

} // namespace testkit
