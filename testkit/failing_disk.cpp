/*
 * Slips a counting layer under SQLite and makes chosen writes fail. The hook is a plain function
 * without an object to ask, so its state is process-wide and atomic, and FailingDisk only sets and
 * reads it.
 */
#include "failing_disk.h"

#include "sqlite_layer.h"

#include <atomic>
#include <sqlite3.h>

namespace testkit {
namespace {

std::atomic<int> writesLeft{0}; // the failing write is the one that brings this to 0
std::atomic<int> failure{SQLITE_OK};
std::atomic<bool> hasFailed{false};
std::atomic<int> written{0};
std::atomic<bool> failsAll{false};

sqlite3_vfs* real = nullptr;

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    ++written;
    // After failWrite(3, code) two writes pass, taking writesLeft to 1; the third takes it to 0
    // and fails. At 0 the count no longer stops anything.
    if (failsAll.load() || (writesLeft.load() > 0 && --writesLeft == 0)) {
        hasFailed = true;
        return failure.load();
    }
    return file->pMethods->xWrite(file, data, amount, offset);
}

} // namespace

FailingDisk::FailingDisk() {
    static sqlite3_vfs* layer = [] {
        sqlite3_initialize();
        // Looked up before the layer becomes the default, since this is what the destructor puts
        // back.
        real = sqlite3_vfs_find(nullptr);
        return sqliteLayer("failing_disk", {.write = write});
    }();
    writesLeft = 0;
    failsAll = false;
    hasFailed = false;
    sqlite3_vfs_register(layer, 1);
}

FailingDisk::~FailingDisk() {
    writesLeft = 0;
    failsAll = false;
    sqlite3_vfs_register(real, 1);
}

void FailingDisk::failWrite(int nth, int code) {
    failure = code;
    hasFailed = false;
    written = 0;
    failsAll = false;
    writesLeft = nth;
}

void FailingDisk::failEveryWrite(int code) {
    failWrite(0, code);
    failsAll = true;
}

bool FailingDisk::failed() const {
    return hasFailed;
}

int FailingDisk::writes() const {
    return written;
}

} // namespace testkit
