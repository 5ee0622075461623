#include "folder_lock.h"

#include "held_locks.h"
#include "shared_access.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <memory>

namespace files {
namespace {

HeldLocks& locks() {
    static HeldLocks folders;
    return folders;
}

constexpr int PermissionDenied = 70;

// The lock file, opened to be written as the system's lock of a shared folder needs; a refusal is told as
// the data folder's, which is what the user can mend, or as another user's lock file, named with its owner.
std::unique_ptr<PosixFile> openLockFile(const QString& folder) {
    const QString path = folder + '/' + FolderLock::FileName;
    try {
        return std::make_unique<PosixFile>(path, PosixFile::Mode::Shared);
    } catch (const rt::Error& error) {
        if (error.number() != PermissionDenied || !otherOwnerOf(path).isEmpty()) throw;
        throw rt::Error(
            PermissionDenied,
            rt::errorText(PermissionDenied) +
                QStringLiteral(": no se puede grabar en la carpeta de datos %1 (no se puede crear "
                               "ni abrir para grabar su fichero de bloqueo %2)")
                    .arg(folder, FolderLock::FileName));
    }
}

} // namespace

const QString FolderLock::FileName = QStringLiteral("DATOS.LCK");

FolderLock::FolderLock(const QString& folder) : key_(QDir::cleanPath(QDir(folder).absolutePath())) {
    locks().acquire(key_, [this] {
        auto file = openLockFile(key_);
        file->lock(LockWait::FolderWork);
        return file;
    });
}

FolderLock::~FolderLock() {
    // The file stays for the next holder.
    locks().release(key_);
}

} // namespace files
