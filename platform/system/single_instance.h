#pragma once

#include <QLockFile>
#include <QString>

namespace sys {

// The main program's lock: one copy of it runs at a time.
inline constexpr const char* kMainProgramLock = "Tovel.lck";

// One copy of the program at a time for each user and program folder: a lock file held while the program
// runs, in the user's runtime folder, where the user may always write (an installed program folder may be
// read-only to its users), named after the program folder so that the copies of other program folders run
// beside it. A lock left by a program that died is taken over.
class SingleInstance {
public:
    // `lockName` ("Tovel.lck") gives the lock file's name in the runtime folder, the program folder's mark
    // added to it.
    explicit SingleInstance(const QString& lockName);

    // Whether this copy is the only one; the lock is kept until this object goes.
    bool acquire();
    // After a refusal: whether another copy holds the lock, rather than the lock file could not be made (no
    // runtime folder, no room), which is no sign of another copy.
    bool heldByAnother() const;
    // The lock file's path, for the message that says it could not be made; empty when the user has no
    // runtime folder.
    QString path() const { return path_; }

private:
    QString path_;
    QLockFile lock_;
};

} // namespace sys
