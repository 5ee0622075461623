#pragma once

#include "platform/dao/dao.h"
#include "store/schema/table_schema.h"

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace testkit {

// The values of a row's first fields in field order; the fields after them are left Null.
using Row = std::vector<rt::Variant>;
using Rows = std::vector<Row>;

// A row of `fields` fields with the values given by field number; the others are Null.
Row rowWith(int fields, const std::map<int, rt::Variant>& values);
// The same row as long as its last field given (none for no values).
Row rowWith(const std::map<int, rt::Variant>& values);

// A table of the shipped schema, by name, and the rows it starts with.
struct TableRows {
    QString name;
    Rows rows;
};

// Builds each table with the shipped schema's builder, as `kind` defines it, in the file of the data folder
// (created when missing; a table of the same name there is replaced), writes its rows, and returns a handle
// on the file. A table the kind lacks, and any error the builder or a write reports, throws.
std::shared_ptr<dao::Database> buildTables(const QString& dataFolder, const QString& file,
                                           schema::DatabaseKind kind, const std::vector<TableRows>& tables);

// A tax-forms file as an older build left it: the tables given, built as buildTables does, except Man190,
// which has only its first 96 fields (of its rows, the values of those) and its two indexes; the tables later
// builds added (N110, N111, E110 and those of forms 347, 180, 415, 349, 193 and 194) are not to be given.
std::shared_ptr<dao::Database> buildOlderTaxForms(const QString& dataFolder, const QString& file,
                                                  const std::vector<TableRows>& tables);

// Adds the rows to a table, each with AddNew and Update.
void addRows(dao::Database& db, const QString& table, const Rows& rows);

// One table built as buildTables does, opened as a table-type recordset on the first index its schema
// gives (the primary key where it has one).
std::shared_ptr<dao::Recordset> buildTable(const QString& dataFolder, const QString& file,
                                           schema::DatabaseKind kind, const TableRows& table);

// Every row from the first in the recordset's current order, its first `fields` values as text (Null as
// the empty text); with a date format, dates are written with it, as a window's box shows them.
std::vector<QStringList> rowsOf(dao::Recordset& table, int fields, const QString& dateFormat = {});

} // namespace testkit
