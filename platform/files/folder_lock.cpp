#include "folder_lock.h"

#include "posix_file.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QMutex>
#include <map>
#include <memory>

namespace files {
namespace {

struct Held {
    std::unique_ptr<PosixFile> file;
    int holders = 0;
};

struct Locks {
    QMutex mutex;
    std::map<QString, Held> folders;
};

Locks& locks() {
    static Locks instance;
    return instance;
}

constexpr int PermissionDenied = 70;

// The lock file, opened to be written as the system's lock of a shared folder needs; a refusal is told as
// the data folder's, which is what the user can mend.
std::unique_ptr<PosixFile> openLockFile(const QString& folder) {
    try {
        return std::make_unique<PosixFile>(folder + '/' + FolderLock::FileName, PosixFile::Mode::Update);
    } catch (const rt::Error& error) {
        if (error.number() != PermissionDenied) throw;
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
    Locks& all = locks();
    QMutexLocker guard(&all.mutex);
    Held& held = all.folders[key_];
    if (held.holders == 0) {
        try {
            // A second descriptor of this process would wait for the first one's lock: one is kept per
            // folder.
            auto file = openLockFile(key_);
            file->lock();
            held.file = std::move(file);
        } catch (...) {
            all.folders.erase(key_);
            throw;
        }
    }
    ++held.holders;
}

FolderLock::~FolderLock() {
    Locks& all = locks();
    QMutexLocker guard(&all.mutex);
    auto it = all.folders.find(key_);
    if (it == all.folders.end() || --it->second.holders > 0) return;
    // Closing the descriptor lets the lock go; the file stays for the next holder.
    all.folders.erase(it);
}

} // namespace files
