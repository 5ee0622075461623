#include "sqlite_setup.h"

#include "moved_journals.h"

#include "platform/files/shared_access.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao::detail {
namespace {

sqlite3_vfs* systemFiles = nullptr;
sqlite3_vfs sharedFiles{};

bool nameTaken(const char* name) {
    struct stat info {};
    return ::lstat(name, &info) == 0;
}

// The file just made under `name`, opened again by its name only to be given the folder's access: SQLite
// holds no lock on a file it has just made, which closing this descriptor would drop. A journal holds pages
// of its database: it is never readable by a user who may not read the database.
void share(const char* name, int flags) {
    const int fd = ::open(name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    files::shareAsFolder(fd, QFileInfo(QFile::decodeName(name)).absolutePath());
    struct stat database {};
    struct stat journal {};
    if ((flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) &&
        ::stat(sqlite3_filename_database(name), &database) == 0 && ::fstat(fd, &journal) == 0 &&
        (journal.st_mode & ~database.st_mode & 0777)) {
        [[maybe_unused]] const int narrowed = ::fchmod(fd, journal.st_mode & database.st_mode & 07777);
    }
    ::close(fd);
}

int openSharing(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // What a rollback reads of a commit over several files, found in the folder of the journal it plays.
    if ((flags & SQLITE_OPEN_SUPER_JOURNAL) && !(flags & SQLITE_OPEN_CREATE))
        return openForRollback(systemFiles, name, file, flags, outFlags);
    // A temporary file is removed as soon as it is open: no other user ever sees it.
    const bool mayMake = name && (flags & SQLITE_OPEN_CREATE) && !(flags & SQLITE_OPEN_DELETEONCLOSE);
    const bool made = mayMake && !nameTaken(name);
    const int rc = systemFiles->xOpen(systemFiles, name, file, flags, outFlags);
    if (flags & SQLITE_OPEN_MAIN_JOURNAL) noteJournalOpened(name, flags, rc == SQLITE_OK ? file : nullptr);
    if (rc == SQLITE_OK && made) share(name, flags);
    return rc;
}

int accessInRollback(sqlite3_vfs*, const char* name, int flags, int* out) {
    return accessForRollback(systemFiles, name, flags, out);
}

int deleteInRollback(sqlite3_vfs*, const char* name, int syncFolder) {
    return deleteForRollback(systemFiles, name, syncFolder);
}

} // namespace

void setUpSqlite() {
    [[maybe_unused]] static const bool done = [] {
        // Refused when SQLite is in use already, which does no harm.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // A savepoint's copies of the pages it changes stay in memory up to this size instead of going to a
        // temporary file: one payslip's history changes some twenty pages of its tables and indexes.
        sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 1 << 20);
        if (sqlite3_initialize() != SQLITE_OK) return false;
        systemFiles = sqlite3_vfs_find(nullptr);
        if (!systemFiles) return false;
        // The system's calls but the opening, each given the system's own data as it expects.
        sharedFiles = *systemFiles;
        sharedFiles.zName = "tovel";
        sharedFiles.pNext = nullptr;
        sharedFiles.xOpen = openSharing;
        sharedFiles.xAccess = accessInRollback;
        sharedFiles.xDelete = deleteInRollback;
        return sqlite3_vfs_register(&sharedFiles, 1) == SQLITE_OK;
    }();
}

namespace {
[[maybe_unused]] const bool setUpOnLoad = (setUpSqlite(), true);
} // namespace

} // namespace dao::detail
