#pragma once

#include "catalog.h"

#include "platform/runtime/variant.h"

#include <QString>
#include <memory>
#include <vector>

namespace dao::detail {

class Connection;

// A result column: its name as the engine gives it, and the table column it shows (for writing back
// through a dynaset), "" for an expression.
struct OutputColumn {
    QString name;
    QString origin;
};

// One statement of the engine's SQL dialect, translated once into SQLite's, with every literal and every
// "?" of the caller bound as a numbered parameter.
struct Translation {
    enum class Kind { Select, Modify, DropTable, DropIndex, CreateIndex, CreateTable, AddField };
    Kind kind = Kind::Select;
    QString sql;
    std::vector<rt::Variant> parameters;

    // Select: the result columns; a single table whose rows can be changed (its rowid comes last, hidden);
    // the single table read, whose fields give the columns that show them their type and size.
    std::vector<OutputColumn> columns;
    QString updatableTable;
    QString sourceTable;
    // The result's fields as a first reading worked them out from the schema, with a row on and without
    // any; shared by the copies of one translation, so that a statement read again from the connection's
    // cache of translations, which holds while the schema does, finds them worked out.
    struct ResultFields {
        std::shared_ptr<const std::vector<FieldSchema>> withRows, withoutRows;
    };
    std::shared_ptr<ResultFields> resultFields = std::make_shared<ResultFields>();

    // Definitions.
    QString table;
    IndexSchema index;
    std::vector<FieldSchema> fields;
};

Translation translate(Connection& connection, const QString& sql,
                      const std::vector<rt::Variant>& parameters = {});

// Criteria and sort text over the fields of a recordset: column names become "?N" parameters (Find) or
// quoted result names (Sort, Filter).
struct FieldExpression {
    QString sql;
    std::vector<rt::Variant> parameters; // literals, numbered after the fields
};
// The parameters start with `existing` (the statement's own, or one per field for Find). Subqueries read the
// tables of `connection`.
FieldExpression translateCriteria(Connection& connection, const QString& criteria,
                                  const std::vector<QString>& fieldNames, bool fieldsAsParameters,
                                  std::vector<rt::Variant> existing);
FieldExpression translateSort(Connection& connection, const QString& sort,
                              const std::vector<QString>& fieldNames, std::vector<rt::Variant> existing);

} // namespace dao::detail
