#pragma once

#include "catalog.h"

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

QString quoted(const QString& identifier);
// The same written at the end of a text.
void appendQuoted(QString& text, const QString& identifier);

} // namespace dao::detail
