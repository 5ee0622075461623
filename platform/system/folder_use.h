#pragma once

#include <QString>
#include <memory>

namespace files {
class PosixFile;
}

namespace sys {

// The file of the data folder on which every running payroll program, of whatever program folder or
// machine, holds a shared use: a restore or a compaction runs only once it can hold it alone.
inline constexpr const char* kPayrollDataUse = "TOVEL.USO";

// A program's use of a folder that copies of programs share, on this machine or on others over a file system
// that honours locks: the system's lock on a file of the folder, shared by the programs that may use the
// folder together, exclusive for one that must have it alone. Held while the object lives. The file is one
// that every user who may write in the folder may open (files::PosixFile::Mode::Shared).
class FolderUse {
public:
    enum class Mode { Shared, Exclusive };
    // Tries once, without waiting, to take the use of `folder` (ending in "/") through its file `fileName`.
    // held() tells whether it was taken.
    FolderUse(const QString& folder, const QString& fileName, Mode mode);
    ~FolderUse();
    FolderUse(const FolderUse&) = delete;
    FolderUse& operator=(const FolderUse&) = delete;

    bool held() const { return file_ != nullptr; }
    // After a use not taken: whether another program holds it.
    bool heldByAnother() const { return busy_; }
    // After a use not taken and held by no other program: why, naming the file (one that cannot be made or
    // opened, a folder or a link in its place, a file system without locks). No use is held then, and nothing
    // tells the other programs of this one.
    const QString& failure() const { return failure_; }

private:
    std::unique_ptr<files::PosixFile> file_;
    bool busy_ = false;
    QString failure_;
};

} // namespace sys
