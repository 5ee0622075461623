#pragma once

#include <QString>

struct sqlite3;

namespace dao::detail {

// The engine's general sort order for text: letters compare without regard to case; an accented letter
// sorts right after its base letter and is not equal to it ("a" = "A" < "á" < "b"); Null is not text and
// sorts first (SQLite's own rule). Used by "=", Seek and index order alike, through the collation
// registered on every connection under this name.
inline constexpr const char* TextCollation = "JETTEXT";

int compareText(const QString& a, const QString& b);
int compareUtf8(const char* a, int aLength, const char* b, int bLength);
// The same as SQLite calls a collation over UTF-8 texts; it needs nothing of SQLite, so that the loadable
// extension that gives the collation to other SQLite tools is built from this same code.
int collateText(void*, int aLength, const void* a, int bLength, const void* b);

// Registers the collation on a connection (defined with the connection's code).
void registerCollation(sqlite3* db);

} // namespace dao::detail
