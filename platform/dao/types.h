#pragma once

#include <cstdint>

namespace dao {

// Recordset types, with the engine's numbers.
enum RecordsetType : int {
    dbOpenTable = 1,
    dbOpenDynaset = 2,
    dbOpenSnapshot = 4,
};

// Field types, with the engine's numbers (the field codes of the schemas carry them).
enum DataType : int {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbMemo = 12,
};

// Edit modes of a recordset.
enum EditMode : int {
    dbEditNone = 0,
    dbEditInProgress = 1,
    dbEditAdd = 2,
};

// Option of DBEngine::Idle: release the read locks.
inline constexpr int dbFreeLocks = 1;

// Locale text of new databases: the general sort order, code page 1252.
inline constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// A position in a recordset, valid in the recordset that gave it and in its clones.
struct Bookmark {
    std::int64_t row = 0;
    std::uint64_t family = 0;
    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

} // namespace dao
