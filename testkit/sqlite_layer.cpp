/*
 * Wraps SQLite's default file system so that tests can step into writes, syncs and deletes. SQLite
 * opens a file through the layer, which puts its own small header in front of the real file's
 * object and opens the real file behind it. From then on each file call finds the real object
 * through that header and goes either to a hook or straight on. Layers are kept by name for the
 * life of the process.
 */
#include "sqlite_layer.h"

#include <deque>
#include <mutex>
#include <string>

namespace testkit {
namespace {

struct Layer {
    sqlite3_vfs vfs; // first, so that SQLite's pointer to it is one to the layer
    sqlite3_vfs* real;
    SqliteLayerHooks hooks;
    std::string name;
};

// Valid only for a pointer that sqliteLayer returned, since the cast relies on vfs being the first
// member.
Layer* layerOf(sqlite3_vfs* vfs) {
    return reinterpret_cast<Layer*>(vfs);
}

// A file of a layer: its methods, its layer and name first, the real file's own object right after.
struct File {
    sqlite3_file base;
    const Layer* layer;
    const char* name;
    // The real object starts one File past this one, in the same block SQLite allocates; szOsFile
    // must cover both.
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

// A hook replaces the write altogether: it gets the real file, must write to it itself if the data
// is to land, and its result code is what SQLite sees.
int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_file* inner = of(f)->inner();
    if (const auto hook = of(f)->layer->hooks.write) return hook(inner, data, amount, offset);
    return inner->pMethods->xWrite(inner, data, amount, offset);
}

int xSync(sqlite3_file* f, int flags) {
    sqlite3_file* inner = of(f)->inner();
    // SQLite opens temporary files with a null name, so the hook gets an empty string for them.
    if (const auto hook = of(f)->layer->hooks.sync) return hook(inner, of(f)->name ? of(f)->name : "", flags);
    return inner->pMethods->xSync(inner, flags);
}

// Every other method goes straight to the real file.
#define PASS(name, signature, ...)                                                                           \
    int name signature {                                                                                     \
        sqlite3_file* inner = of(f)->inner();                                                                \
        return inner->pMethods->name(inner __VA_OPT__(, ) __VA_ARGS__);                                      \
    }

// With no further arguments __VA_OPT__ drops the comma, so this one calls the real xClose with the
// inner file alone. The File header owns nothing that needs freeing.
PASS(xClose, (sqlite3_file * f))
PASS(xRead, (sqlite3_file * f, void* data, int amount, sqlite3_int64 offset), data, amount, offset)
PASS(xTruncate, (sqlite3_file * f, sqlite3_int64 size), size)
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
                                    xWrite,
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

int xOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    const Layer* layer = layerOf(vfs);
    File* file = of(f);
    file->layer = layer;
    // Only the pointer is kept; SQLite keeps the name valid until the file is closed.
    file->name = name;
    const int rc = layer->real->xOpen(layer->real, name, file->inner(), flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Copying whether the
    // real file set its own keeps a close from reaching a file with no methods.
    file->base.pMethods = file->inner()->pMethods ? &methods : nullptr;
    return rc;
}

int xDelete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    const Layer* layer = layerOf(vfs);
    // The hook is handed the real file system, so it can carry out the delete itself or return an
    // error code in its place.
    if (const auto hook = layer->hooks.remove) return hook(layer->real, name, syncFolder);
    return layer->real->xDelete(layer->real, name, syncFolder);
}

} // namespace

sqlite3_vfs* sqliteLayer(const char* name, const SqliteLayerHooks& hooks) {
    static std::mutex guard;
    // A deque does not move its elements when it grows at the end, so the pointers handed out, and
    // zName into each layer's own string, stay valid.
    static std::deque<Layer> layers;
    const std::lock_guard lock(guard);
    for (Layer& layer : layers)
        if (layer.name == name) return &layer.vfs;
    // SQLite registers its built-in file systems while initializing, which the lookup of the
    // default one depends on.
    sqlite3_initialize();
    Layer& layer = layers.emplace_back();
    layer.real = sqlite3_vfs_find(nullptr);
    layer.hooks = hooks;
    layer.name = name;
    // Starts as a copy of the real file system, so the calls not replaced below keep its
    // functions, limits and version.
    layer.vfs = *layer.real;
    // With a header of 24 bytes and a real object of 120, SQLite would allocate 144 for each file.
    layer.vfs.szOsFile = int(sizeof(File)) + layer.real->szOsFile;
    layer.vfs.zName = layer.name.c_str();
    layer.vfs.pNext = nullptr;
    layer.vfs.xOpen = xOpen;
    layer.vfs.xDelete = xDelete;
    // The rest of the real file system's calls take their own object, not the layer's.
    layer.vfs.pAppData = layer.real->pAppData;
    return &layer.vfs;
}

} // namespace testkit
