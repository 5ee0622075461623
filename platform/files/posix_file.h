#pragma once

#include "platform/runtime/error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <optional>

namespace files {

// The files the database engine keeps beside a database, named after it with these endings: its journals.
inline constexpr std::array<const char16_t*, 3> kDatabaseCompanions{u"-journal", u"-wal", u"-shm"};

// How long the lock of a file that another program holds is waited for, by what the lock guards: the work on
// a data folder's databases (made, filled, upgraded, put in order after a stop), or the save of a small file
// (a record, a setting, the class registry). Each is longer than any such step of this program takes: a lock
// held longer is one that is not let go (its program stopped or hung), which the wait names, with whose
// program it is, instead of waiting on. A lock whose program ended is let go by the system at once.
enum class LockWait { FolderWork, Save };
std::chrono::milliseconds lockWaitLimit(LockWait wait);
// What a lock held past its limit raises (70, naming the file and who holds it), told apart from the file's
// other errors by whoever says more than its number.
class LockHeld : public rt::Error {
public:
    using rt::Error::Error;
};
// Tests only: limits in place of the program's, none for the program's.
void setLockWaitLimits(std::optional<std::pair<std::chrono::milliseconds, std::chrono::milliseconds>> limits);

// A file descriptor held for one routine, as the original opened, used and closed its files in one go.
// Every failure raises the runtime error of file_error.h.
class PosixFile {
public:
    enum class Mode { Read, ReadOwn, Update, Replace, Append, Shared };

    // ReadOwn reads a file of the data folder: as Read, but a symbolic link is refused (75), so that nothing
    // it leads to is taken for the folder's own; the folders above it may be links. Update opens for reading
    // and writing and creates a missing file; it refuses a symbolic link (75), so a record file of the data
    // folder is never written through one. Replace empties or creates the file.
    // Shared opens a lock file that the users of its folder share, as Update does, so that each of them may
    // open it to be written, and widens one of ours that is narrower than its folder (widenToFolder). A file
    // that exists is opened without being created (a folder with the sticky bit may keep one user from
    // creating another's file); one that an opening or createBeside makes takes what its folder gives its
    // users (shareAsFolder). Every opening refuses what is not a regular file (a folder, a named pipe, a
    // device) with 75 naming it, at once.
    PosixFile(const QString& path, Mode mode);
    // Read access to a file that may be missing: empty when it is missing from a folder that exists.
    static std::optional<PosixFile> openIfPresent(const QString& path);
    // A new empty file for reading and writing, of a hidden name of its own in the folder of `path`, to be
    // put in a file's place in one step by replace() or placeAt(); until then it is removed when the object
    // goes, closed or not, and it is locked while open, so that removeAbandoned leaves it.
    static PosixFile createBeside(const QString& path);
    // Removes from the folder what createBeside made there and nothing holds any longer, a writer having
    // stopped before it put its file in place, with the database engine's journal beside such a file;
    // returns the names removed.
    static QStringList removeAbandoned(const QString& folder);
    // A hidden name beside `path` of the form createBeside gives, free when asked, for a file that another
    // layer makes there (the database engine's compacted copy): removeAbandoned takes such a file once no one
    // holds it locked.
    static QString freeNameBeside(const QString& path);

    PosixFile(PosixFile&& other) noexcept;
    PosixFile& operator=(PosixFile&&) = delete;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    ~PosixFile();

    const QString& path() const { return path_; }
    qint64 size() const;
    // Up to `length` bytes from `offset`; fewer where the file ends.
    QByteArray readAt(qint64 offset, qint64 length) const;
    void writeAt(qint64 offset, const QByteArray& bytes);
    // Writes at the current position: the start of a replaced file, the end of an appended one.
    void append(const QByteArray& bytes);
    // Waits for the exclusive lock of the file, held until it is closed: writers of other processes queue. A
    // lock another holds past the limit of `wait` is refused with 70, naming the file, the program that holds
    // it and its user.
    void lock(LockWait wait);
    // Takes the exclusive lock when no other open file holds it, without waiting: false when one does. As
    // lock() on a file system without locks.
    bool tryLock();
    // Takes the lock shared with other holders, or exclusive, without waiting: false when another open file
    // holds it against this one. A file system without locks raises its error, as nothing would be held.
    enum class Hold { Shared, Exclusive };
    bool tryHold(Hold hold);
    // Whether `path` still names this open file, not one put in its place since it was opened.
    bool isAt(const QString& path) const;
    // Which file this is and whose: its device and inode, its owner and how many names it has.
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        uint owner = 0;
        quint64 names = 0;
    };
    Identity identity() const;
    // Gives this file the permission bits (never writing for others) and, where the system lets us, the group
    // of `other`.
    void takeAccessOf(const PosixFile& other);
    // Gives this file what `folder` gives its users (shareAsFolder), as a file put there from elsewhere.
    void shareAs(const QString& folder);
    // Makes the bytes written durable.
    void flush();
    // Puts this file in the place of `path` at once, replacing what is there, and makes both the bytes and
    // the change of name durable before it returns.
    void replace(const QString& path);
    // Gives this file the name `path` in one step when nothing has that name yet, and makes its bytes (when
    // it is open) and the change durable; false, with the file left under its own name, when something has.
    bool placeAt(const QString& path);
    // Closes and reports a failure to flush, which a destructor could not.
    void close();

private:
    PosixFile(int descriptor, QString path) : fd_(descriptor), path_(std::move(path)) {}
    void refuseOtherThanFile();
    void placed(const QString& path);

    int fd_ = -1;
    QString path_;
    bool temporary_ = false;
};

} // namespace files
