#pragma once

#include <sqlite3.h>

namespace testkit {

// What a test's layer in front of SQLite's file system does in place of passing a call on; a hook left null
// passes it on. A file's hooks get the real file and the name it was opened under.
struct SqliteLayerHooks {
    int (*write)(sqlite3_file* real, const void* data, int amount, sqlite3_int64 offset) = nullptr;
    int (*sync)(sqlite3_file* real, const char* name, int flags) = nullptr;
    int (*remove)(sqlite3_vfs* real, const char* name, int syncFolder) = nullptr;
};

// A layer named `name` in front of the file system that is SQLite's default when it is made: every file and
// every call reach the real ones, through the hooks where they are given. Made once for each name, with the
// hooks of the first call; registering it is the caller's.
sqlite3_vfs* sqliteLayer(const char* name, const SqliteLayerHooks& hooks);

} // namespace testkit
