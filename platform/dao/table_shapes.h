#pragma once

#include "page_recovery.h"
#include "sqlite_handle.h"

#include <QString>
#include <map>
#include <vector>

namespace dao::detail {

// One column of a table as its definition makes it.
struct Column {
    QString name;
    bool text = false;    // takes no number
    bool numeric = false; // a date or a number, never a text
    bool notNull = false; // takes no Null
    int width = 0;        // of a text field, the characters it takes; 0 for no limit
    QString declared;     // its type as the definition names it
};

// What a table's definition says its rows are, read from the definition alone in a database of its own in
// memory: its columns, and which of them an index of it keys on.
class TableShapes {
public:
    TableShapes();

    // The columns of the table the definition makes; none when it makes none.
    const std::vector<Column>& of(const SchemaEntry& table);
    // Whether the table's definition is word for word the one the engine writes for the columns it makes: one
    // that a damaged page changed where it still reads is not.
    bool asTheEngineWrites(const SchemaEntry& table);
    // Whether the values can be a row of such a table: 0 not at all, 1 with fewer values than columns (a row
    // written before a column was added) or a text in a column of numbers, 2 as the table's own rows are.
    static int fit(const std::vector<Column>& columns, const std::vector<StoredValue>& values);
    // Whether the value can be one of the column's: 0 not at all, 1 as a damaged row might hold it (a text in
    // a column of numbers), 2 as the table's own rows hold it.
    static int fit(const Column& column, const StoredValue& value);
    // Whether the value is one the column takes as it stands: a text that reads whole and fits its width, a
    // number or date where it takes one.
    static bool valid(const Column& column, const StoredValue& value);
    // Whether a text of the file reads whole as UTF-8.
    static bool readsWhole(const QByteArray& text);
    // The positions among the table's columns of the key of one of its indexes (SQLite's own index of a
    // primary key included), in key order; none when the index's definition does not make an index of it.
    std::vector<int> keyOf(const SchemaEntry& table, const SchemaEntry& index);

private:
    Handle scratch_;
    std::map<QString, std::vector<Column>> columns_; // whose places stay
};

} // namespace dao::detail
