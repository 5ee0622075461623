/*
 * Adds hooks for sync and delete that ask fileStepAllowed first and reach the real file system
 * only on a yes.
 */
#include "testkit/file_step_vfs.h"

#include "testkit/sqlite_layer.h"

#include "platform/files/file_steps.h"

namespace testkit {
namespace {

int sync(sqlite3_file* real, const char* name, int flags) {
    if (!files::fileStepAllowed(files::FileStep::Sync, name)) return SQLITE_IOERR_FSYNC;
    return real->pMethods->xSync(real, flags);
}

int remove(sqlite3_vfs* real, const char* name, int syncFolder) {
    if (!files::fileStepAllowed(files::FileStep::Unlink, name)) return SQLITE_IOERR_DELETE;
    return real->xDelete(real, name, syncFolder);
}

} // namespace

// Becomes the default for connections opened afterwards; those already open keep the layer they
// began with.
void reportDatabaseFileSteps() {
    sqlite3_vfs_register(sqliteLayer("file_steps", {.sync = sync, .remove = remove}), 1);
}

} // namespace testkit
