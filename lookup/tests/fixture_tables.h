/*
 * Builds the small tables the lookup tests work on, from plain descriptions of fields and indexes,
 * and adds rows to them one at a time.
 */
#pragma once

#include "platform/dao/dao.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace lookup_test {

struct FieldDef {
    QString name;
    int type = dao::dbText;
    int size = 0;
};

// The fields are in key order: the first sorts, and the later ones break ties.
struct IndexDef {
    QString name;
    QStringList fields;
};

// Creates a table with its fields and indexes.
inline void createTable(dao::Database& db, const QString& name, const std::vector<FieldDef>& fields,
                        const std::vector<IndexDef>& indexes = {}) {
    auto table = db.CreateTableDef(name);
    for (const FieldDef& f : fields) {
        dao::Field field = table->CreateField(f.name, f.type, f.size);
        // A DAO text field refuses "" unless told otherwise, and this must be set before the field
        // is appended.
        if (f.type == dao::dbText) field.setAllowZeroLength(true);
        table->Fields().Append(field);
    }
    for (const IndexDef& i : indexes) {
        auto index = table->CreateIndex(i.name);
        for (const QString& f : i.fields) index->Fields().Append(index->CreateField(f));
        table->Indexes().Append(index);
    }
    // Comes last: appending the definition is what creates the table in the file, with the fields
    // and indexes gathered so far.
    db.TableDefs().Append(table);
}

// Adds one row: the values in field order.
inline void addRow(dao::Database& db, const QString& table, const std::vector<rt::Variant>& values) {
    auto rs = db.OpenRecordset(table, dao::dbOpenTable);
    rs->AddNew();
    for (std::size_t i = 0; i < values.size(); ++i) rs->setValue(int(i), values[i]);
    rs->Update();
}

// The twenty text fields of 53 characters of a listing work table.
inline std::vector<FieldDef> listingFields(int count = 20) {
    std::vector<FieldDef> fields;
    // Names run from campo0 to campo19 by default.
    for (int i = 0; i < count; ++i) fields.push_back({QStringLiteral("campo%1").arg(i), dao::dbText, 53});
    return fields;
}

} // namespace lookup_test
