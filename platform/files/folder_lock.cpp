#include "folder_lock.h"

#include "posix_file.h"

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
            auto file = std::make_unique<PosixFile>(key_ + '/' + FileName, PosixFile::Mode::Update);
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
