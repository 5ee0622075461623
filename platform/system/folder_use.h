#pragma once

#include <QString>

namespace sys {

// The file of the data folder on which every running payroll program, of whatever program folder or
// machine, holds a shared use: a restore or a compaction runs only once it can hold it alone.
inline constexpr const char* kPayrollDataUse = "TOVEL.USO";

// A program's use of a folder that copies of programs share, on this machine or on others over a file system
// that honours locks: the system's lock on a file of the folder, shared by the programs that may use the
// folder together, exclusive for one that must have it alone. Held while the object lives.
class FolderUse {
public:
    enum class Mode { Shared, Exclusive };
    // Tries once, without waiting, to take the use of `folder` (ending in "/") through its file `fileName`.
    // held() tells whether it was taken; a file that cannot be made (a read-only folder) is no use taken, and
    // no sign of another program either.
    FolderUse(const QString& folder, const QString& fileName, Mode mode);
    ~FolderUse();
    FolderUse(const FolderUse&) = delete;
    FolderUse& operator=(const FolderUse&) = delete;

    bool held() const { return held_; }
    // After a use not taken: whether another program holds it (rather than the file could not be made).
    bool heldByAnother() const { return busy_; }

private:
    int fd_ = -1;
    bool held_ = false;
    bool busy_ = false;
};

} // namespace sys
