#pragma once

#include "store/schema/table_schema.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace templates {

// The rows of one reference table as its source file gives them: field i of a row is campo<i>; a row may
// stop short, the fields after it are empty.
struct TemplateTable {
    QString name;
    std::vector<QStringList> rows;
};

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads every table source of the folders, in order: "<Table>.csv" (one row a line, fields separated by
// ";", lines starting with "#" are comments) and "<Table>.rec" (records opened by "[record]", one
// "<field number> = <value>" a line, "#" starting a comment). A table given by two folders is an error.
std::vector<TemplateTable> readTemplateSources(const QStringList& folders);

// The records of one ".rec" source file, as readTemplateSources reads them: a record's field i is its value
// given as "i = <value>", empty when not given. Other shipped files built from records use it too.
std::vector<QStringList> readRecordSource(const QString& path);

// What in a table's rows does not fit its schema: unknown table, too many fields, text longer than its
// field, a missing or repeated key of the primary index. Empty when the rows fit.
QStringList problemsWith(const TemplateTable& table);

// The schema a template table fills: a general reference table or a year reference table.
const schema::TableSchema* schemaOf(const QString& tableName);

} // namespace templates
