#pragma once

#include "posix_file.h"

#include <QMutex>
#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace files {

// Lock files this process holds, each taken once and shared by its holders in the process, which nest: a
// second descriptor of this process would wait for, or be refused by, the first one's lock.
class HeldLocks {
public:
    // One more holder of `key`. The first takes the lock through `take`, which gives none when another
    // program holds it: then nothing is counted and the answer is false. What `take` raises goes through.
    bool acquire(const QString& key, const std::function<std::unique_ptr<PosixFile>()>& take);
    // One holder fewer; the last runs `beforeLettingGo` while the lock is still held, then closes its file,
    // which lets the lock go.
    void release(const QString& key, const std::function<void()>& beforeLettingGo = {});
    // Whether this process holds `key`.
    bool held(const QString& key) const;

private:
    struct Held {
        std::unique_ptr<PosixFile> file;
        int holders = 0;
    };
    mutable QMutex mutex_;
    std::map<QString, Held> held_;
};

} // namespace files
