#pragma once

#include <QString>

namespace files {

// The exclusive lock of a data folder: the system's file lock on a lock file in the folder, so that programs
// of other program folders, on this machine or on others that share the folder over a file system that
// honours locks, queue for the work that makes, fills or upgrades its databases instead of racing. The
// lock belongs to the process: holders of one folder nest, and it is let go when the last one goes.
class FolderLock {
public:
    // Waits for the lock of the folder (ending in "/"), no longer than its work takes (LockWait::FolderWork):
    // one held longer raises 70 naming who holds it. A lock file that cannot be made raises its file error, a
    // permission refused (70) naming the folder as a data folder that cannot be written.
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The lock file's name in the folder.
    static const QString FileName;

private:
    QString key_;
};

} // namespace files
