#pragma once

#include "catalog.h"

#include <utility>
#include <vector>

namespace dao::detail {

class Connection;

// The one implementation of each change of schema, used by the definition objects and by SQL alike. Each
// runs as a unit: it lands whole or not at all.
void createTable(Connection& c, const QString& table, const std::vector<FieldSchema>& fields);
void addField(Connection& c, const QString& table, const FieldSchema& field);
void createIndex(Connection& c, const QString& table, IndexSchema index);
void dropIndex(Connection& c, const QString& table, const QString& index);
// A table, or a stored query of that name (the engine drops both with DROP TABLE); 3376 when neither.
void dropTable(Connection& c, const QString& name);

// The definition of a table of those fields as the engine makes every table, also one a repair makes again
// from what the catalog describes of it; without `withNotNull`, its required fields are checked by
// requiredFieldChecks instead, as those of a field added to a table with rows are.
QString tableDefinition(const QString& table, const std::vector<FieldSchema>& fields,
                        bool withNotNull = true);
// The statements that check a required field whose column may hold a Null, each with the name of what it
// makes.
std::vector<std::pair<QString, QString>> requiredFieldChecks(const QString& table, const QString& field);
// The statements that make the index (its SQL name set, its key's fields named as the table names them) as
// the engine makes every index, each with the name of what it makes: the index, then the checks of a
// required key.
std::vector<std::pair<QString, QString>> indexDefinitions(const QString& table, const IndexSchema& index);

// The width a table's definition gives its text field, read from the check columnDefinition writes; 255 when
// it gives none.
int textWidthIn(const QString& tableSql, const QString& field);
// Whether a table's definition lets its field hold the empty text: it does unless it holds the check
// columnDefinition writes against it.
bool allowsZeroLengthIn(const QString& tableSql, const QString& field);

QString quoted(const QString& identifier);
// The same written at the end of a text.
void appendQuoted(QString& text, const QString& identifier);

} // namespace dao::detail
