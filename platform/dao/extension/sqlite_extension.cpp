// A loadable SQLite extension, so that standard SQLite tools read and query the data files: their text
// columns are ordered and compared by the engine's collation, which SQLite needs for any query that reads
// or writes them. Nothing else of the engine stands in a file's schema (its checks and triggers are
// SQLite's own SQL).

#include "platform/dao/collation.h"

#include <sqlite3ext.h>

SQLITE_EXTENSION_INIT1

extern "C" __attribute__((visibility("default"))) int
sqlite3_extension_init(sqlite3* db, char**, const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    return sqlite3_create_collation(db, dao::detail::TextCollation, SQLITE_UTF8, nullptr,
                                    dao::detail::collateText);
}
