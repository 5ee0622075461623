#pragma once

#include <QLockFile>
#include <QString>

namespace sys {

// One copy of the program at a time: a lock file in the program folder held while the program runs.
// A lock left by a program that died is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockName);

    // Whether this copy is the only one; the lock is kept until this object goes.
    bool acquire();

private:
    QLockFile lock_;
};

} // namespace sys
