/*
 * Opens one database file, switches on extended result codes and registers the text collation
 * before any statement can run, then closes it with the object.
 */
#include "sqlite_handle.h"

#include "collation.h"
#include "file_names.h"

namespace dao::detail {

Handle::Handle(const QString& path, int flags) {
    ok_ = sqlite3_open_v2(throughFolderLinks(path).toUtf8().constData(), &db_, flags | SQLITE_OPEN_NOFOLLOW,
                          nullptr) == SQLITE_OK;
    if (ok_) {
        sqlite3_extended_result_codes(db_, 1);
        registerCollation(db_);
    }
}

Handle::~Handle() {
    // A failed open can still leave a handle to release, so this runs whatever ok_ says; closing
    // null does nothing.
    sqlite3_close_v2(db_);
}

int Handle::exec(const QString& sql) const {
    return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

sqlite3_file* Handle::file() const {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    return file && file->pMethods ? file : nullptr;
}

} // namespace dao::detail
