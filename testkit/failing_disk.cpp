#include "failing_disk.h"

#include <atomic>
#include <cstring>
#include <sqlite3.h>

namespace testkit {
namespace {

std::atomic<int> writesLeft{0}; // the failing write is the one that brings this to 0
std::atomic<int> failure{SQLITE_OK};
std::atomic<bool> hasFailed{false};
std::atomic<int> written{0};

sqlite3_vfs* real = nullptr;

// A file of the layer: its methods first, the real file's own object right after.
struct File {
    sqlite3_file base;
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    ++written;
    if (writesLeft.load() > 0 && --writesLeft == 0) {
        hasFailed = true;
        return failure.load();
    }
    sqlite3_file* inner = of(f)->inner();
    return inner->pMethods->xWrite(inner, data, amount, offset);
}

// Every method but the write goes straight to the real file.
#define PASS(name, signature, ...)                                                                           \
    int name signature {                                                                                     \
        sqlite3_file* inner = of(f)->inner();                                                                \
        return inner->pMethods->name(inner __VA_OPT__(, ) __VA_ARGS__);                                      \
    }

PASS(xClose, (sqlite3_file * f))
PASS(xRead, (sqlite3_file * f, void* data, int amount, sqlite3_int64 offset), data, amount, offset)
PASS(xTruncate, (sqlite3_file * f, sqlite3_int64 size), size)
PASS(xSync, (sqlite3_file * f, int flags), flags)
PASS(xFileSize, (sqlite3_file * f, sqlite3_int64* size), size)
PASS(xLock, (sqlite3_file * f, int level), level)
PASS(xUnlock, (sqlite3_file * f, int level), level)
PASS(xCheckReservedLock, (sqlite3_file * f, int* out), out)
PASS(xFileControl, (sqlite3_file * f, int op, void* arg), op, arg)
PASS(xSectorSize, (sqlite3_file * f))
PASS(xDeviceCharacteristics, (sqlite3_file * f))
#undef PASS

// Version 1 of the file methods: no shared memory, so the real file's journal modes stay those without it.
const sqlite3_io_methods methods = {1,
                                    xClose,
                                    xRead,
                                    write,
                                    xTruncate,
                                    xSync,
                                    xFileSize,
                                    xLock,
                                    xUnlock,
                                    xCheckReservedLock,
                                    xFileControl,
                                    xSectorSize,
                                    xDeviceCharacteristics,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = of(f);
    const int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
    file->base.pMethods = file->inner()->pMethods ? &methods : nullptr;
    return rc;
}

sqlite3_vfs layer() {
    sqlite3_vfs v = *real;
    v.szOsFile = int(sizeof(File)) + real->szOsFile;
    v.zName = "failing_disk";
    v.pNext = nullptr;
    v.xOpen = open;
    // The rest of the real file system's calls take their own object, not the layer's.
    v.pAppData = real->pAppData;
    return v;
}

} // namespace

FailingDisk::FailingDisk() {
    static sqlite3_vfs vfs = [] {
        sqlite3_initialize();
        real = sqlite3_vfs_find(nullptr);
        return layer();
    }();
    writesLeft = 0;
    hasFailed = false;
    sqlite3_vfs_register(&vfs, 1);
}

FailingDisk::~FailingDisk() {
    writesLeft = 0;
    sqlite3_vfs_register(real, 1);
}

void FailingDisk::failWrite(int nth, int code) {
    failure = code;
    hasFailed = false;
    written = 0;
    writesLeft = nth;
}

bool FailingDisk::failed() const {
    return hasFailed;
}

int FailingDisk::writes() const {
    return written;
}

} // namespace testkit
