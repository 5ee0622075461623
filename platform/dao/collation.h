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

void registerCollation(sqlite3* db);

} // namespace dao::detail
