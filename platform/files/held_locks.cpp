/*
 * Keeps one counted entry per key, whose file stays open from the first acquire to the last
 * release. Both callbacks run with the mutex held, so neither may call back into the same object.
 */
#include "held_locks.h"

namespace files {

bool HeldLocks::acquire(const QString& key, const std::function<std::unique_ptr<PosixFile>()>& take) {
    QMutexLocker guard(&mutex_);
    if (const auto it = held_.find(key); it != held_.end()) {
        ++it->second.holders;
        return true;
    }
    std::unique_ptr<PosixFile> file = take();
    if (!file) return false;
    held_.emplace(key, Held{std::move(file), 1});
    return true;
}

void HeldLocks::release(const QString& key, const std::function<void()>& beforeLettingGo) {
    QMutexLocker guard(&mutex_);
    const auto it = held_.find(key);
    // Of two holders, the first to release leaves 1 and stops here.
    if (it == held_.end() || --it->second.holders > 0) return;
    if (beforeLettingGo) beforeLettingGo();
    held_.erase(it);
}

bool HeldLocks::held(const QString& key) const {
    QMutexLocker guard(&mutex_);
    return held_.count(key) > 0;
}

} // namespace files
