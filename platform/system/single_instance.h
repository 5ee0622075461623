#pragma once

#include <QLockFile>
#include <QString>

namespace sys {

// The main program's lock in its program folder: one copy of it runs at a time.
inline constexpr const char* kMainProgramLock = "Tovel.lck";

// One copy of the program at a time: a lock file in the program folder held while the program runs.
// A lock left by a program that died is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockName);

    // Whether this copy is the only one; the lock is kept until this object goes.
    bool acquire();
    // After a refusal: whether another copy holds the lock, rather than the lock file could not be made (a
    // read-only program folder, no room), which is no sign of another copy.
    bool heldByAnother() const;
    // The lock file's path, for the message that says it could not be made.
    QString path() const { return path_; }

private:
    QString path_;
    QLockFile lock_;
};

} // namespace sys
