/*
 * Builds database files for tests out of the shipped schema and reads their tables back as text.
 * The builders share one path: a table's definition is looked up by kind and name, the table is
 * made in the file, and its rows are then appended through a table-type recordset. The older
 * tax-forms builder sends its other tables down that path and makes Man190 with SQL cut down from
 * the current definition. Unknown table names and rows wider than asked surface as exceptions, so
 * a bad fixture stops the test.
 */
#include "testkit/schema_tables.h"

#include "store/schema/field_code.h"
#include "store/schema/table_builder.h"
#include "store/session/sesion.h"

#include "platform/runtime/format.h"

#include <QFileInfo>
#include <stdexcept>

namespace testkit {

namespace {

// Turns a failed lookup into std::invalid_argument, so callers can use the reference without a
// null check.
const schema::TableSchema& schemaOf(schema::DatabaseKind kind, const QString& name) {
    const schema::TableSchema* table = schema::tableNamed(kind, name);
    if (!table) throw std::invalid_argument("no table " + name.toStdString() + " in that database kind");
    return *table;
}

} // namespace

// Values go in by position: a row of 3 values sets fields 0 to 2 and leaves the later ones as
// AddNew made them. An empty row still adds a record.
void addRows(dao::Database& db, const QString& table, const Rows& rows) {
    const auto recordset = db.OpenRecordset(table, dao::dbOpenTable);
    for (const Row& row : rows) {
        recordset->AddNew();
        for (std::size_t i = 0; i < row.size(); ++i) recordset->setValue(static_cast<int>(i), row[i]);
        recordset->Update();
    }
}

std::shared_ptr<dao::Database> buildTables(const QString& dataFolder, const QString& file,
                                           schema::DatabaseKind kind, const std::vector<TableRows>& tables) {
    // The two are joined as they stand, so dataFolder must already end with its separator.
    const QString path = dataFolder + file;
    const auto db =
        QFileInfo::exists(path) ? dao::DBEngine::OpenDatabase(path) : dao::DBEngine::CreateDatabase(path);
    // The builder shows its failures; a fixture that cannot be built must fail the test instead.
    store::AvisosQueLanzan errors;
    // A throwaway session that gives the builder its data folder and error sink. It holds a plain
    // pointer to errors, which is declared first and so outlives it.
    store::Sesion session;
    session.RutaDatos = dataFolder;
    session.avisos = &errors;
    for (const TableRows& table : tables) {
        // The builder makes the table from the session's folder and the file name, and the rows
        // are then written through db. Tables are handled in the order given, so a throw leaves
        // the earlier ones in the file.
        schema::ConstruyeTabla(session, file, schemaOf(kind, table.name));
        addRows(*db, table.name, table.rows);
    }
    return db;
}

// Works in two passes: first everything but Man190, which also creates the file when it is
// missing, then Man190 by hand. If the list has no Man190, none is made.
std::shared_ptr<dao::Database> buildOlderTaxForms(const QString& dataFolder, const QString& file,
                                                  const std::vector<TableRows>& tables) {
    constexpr int kOlderMan190Fields = 96;
    std::vector<TableRows> current;
    for (const TableRows& table : tables)
        if (table.name.compare(QStringLiteral("Man190"), Qt::CaseInsensitive) != 0) current.push_back(table);
    const auto db = buildTables(dataFolder, file, schema::DatabaseKind::TaxForms, current);
    for (const TableRows& table : tables) {
        if (table.name.compare(QStringLiteral("Man190"), Qt::CaseInsensitive) != 0) continue;
        const schema::TableSchema& man190 = schemaOf(schema::DatabaseKind::TaxForms, table.name);
        // Each column is declared as text with the size its current code gives, so a field of size
        // 9 becomes its name followed by TEXT(9).
        QStringList fields;
        for (int i = 0; i < kOlderMan190Fields; ++i)
            fields << QStringLiteral("%1 TEXT(%2)")
                          .arg(schema::fieldName(i))
                          .arg(schema::fieldFromCode(man190.codes[i]).size);
        db->Execute(QStringLiteral("CREATE TABLE Man190 (%1)").arg(fields.join(QStringLiteral(", "))));
        for (const schema::IndexDef& index : man190.indexes) {
            if (!index.present()) continue;
            QStringList keys = index.keyFields;
            // Blank key names would leave empty items between the commas of the CREATE INDEX
            // statement.
            keys.removeAll(QString());
            db->Execute(QStringLiteral("CREATE INDEX %1 ON Man190 (%2)")
                            .arg(index.name, keys.join(QStringLiteral(", "))));
        }
        // Works on a copy because the caller's rows are const. A row of 100 values is cut to 96,
        // since the table has no fields for the rest; shorter rows stay as they are.
        Rows rows = table.rows;
        for (Row& row : rows)
            if (row.size() > std::size_t(kOlderMan190Fields)) row.resize(kOlderMan190Fields);
        addRows(*db, table.name, rows);
    }
    return db;
}

std::shared_ptr<dao::Recordset> buildTable(const QString& dataFolder, const QString& file,
                                           schema::DatabaseKind kind, const TableRows& table) {
    const auto recordset =
        buildTables(dataFolder, file, kind, {table})->OpenRecordset(table.name, dao::dbOpenTable);
    const schema::IndexDef& first = schemaOf(kind, table.name).indexes[0];
    // Without a first index the recordset is returned with no index set.
    if (first.present()) recordset->setIndex(first.name);
    return recordset;
}

std::vector<QStringList> rowsOf(dao::Recordset& table, int fields, const QString& dateFormat) {
    std::vector<QStringList> rows;
    // In DAO, moving to the first record of an empty recordset is an error, so an empty table
    // returns before the loop.
    if (table.RecordCount() == 0) return rows;
    // This moves the caller's recordset, which is left past its last row.
    for (table.MoveFirst(); !table.Eof(); table.MoveNext()) {
        QStringList row;
        for (int i = 0; i < fields; ++i) {
            const rt::Variant value = table.value(i);
            if (value.isNull())
                row << QString();
            else if (value.type() == rt::VarType::Date && !dateFormat.isEmpty())
                row << rt::Format(value, dateFormat);
            else
                row << value.toString();
        }
        rows.push_back(row);
    }
    return rows;
}

Row rowWith(int fields, const std::map<int, rt::Variant>& values) {
    // at() checks the range, so a field number of 4 in a row of 4 fields throws std::out_of_range
    // instead of writing past the end.
    Row row(fields);
    for (const auto& [field, value] : values) row.at(field) = value;
    return row;
}

Row rowWith(const std::map<int, rt::Variant>& values) {
    // The map is sorted, so its last key is the highest field: values for fields 2 and 5 give a
    // row of 6.
    return rowWith(values.empty() ? 0 : values.rbegin()->first + 1, values);
}

} // namespace testkit
