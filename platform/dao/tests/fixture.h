#pragma once

#include "platform/dao/dao.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dao_test {

struct IndexSpec {
    QString name;
    QStringList fields;
    bool primary = false;
    bool ignoreNulls = false;
};

// A table as the system's builders make one: fields campo0... from field codes (a width, "M12" memo,
// "F08" date), every text field allowing the empty text, and the given indexes.
inline void buildTable(dao::Database& db, const QString& name, const QStringList& codes,
                       const std::vector<IndexSpec>& indexes = {}) {
    auto table = db.CreateTableDef(name);
    for (int i = 0; i < codes.size(); ++i) {
        const QString code = codes[i];
        const QString field = QStringLiteral("campo%1").arg(i);
        dao::Field f = code == "M12"   ? table->CreateField(field, dao::dbMemo)
                       : code == "F08" ? table->CreateField(field, dao::dbDate)
                                       : table->CreateField(field, dao::dbText, code.toInt());
        if (code != "F08") f.setAllowZeroLength(true);
        table->Fields().Append(f);
    }
    db.TableDefs().Append(table);
    for (const auto& spec : indexes) {
        auto index = table->CreateIndex(spec.name);
        index->setPrimary(spec.primary);
        index->setRequired(spec.primary);
        index->setIgnoreNulls(spec.ignoreNulls);
        for (const QString& f : spec.fields) index->Fields().Append(index->CreateField(f));
        table->Indexes().Append(index);
    }
}

// Adds one row with the given texts in campo0, campo1...
inline void addRow(dao::Recordset& rs, const std::vector<rt::Variant>& values) {
    rs.AddNew();
    for (std::size_t i = 0; i < values.size(); ++i) rs.setValue(int(i), values[i]);
    rs.Update();
}

// The values of one field over the whole recordset, from the first record.
inline QStringList column(dao::Recordset& rs, int field) {
    QStringList values;
    if (rs.RecordCount() == 0) return values;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const rt::Variant v = rs.value(field);
        values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return values;
}

class DaoTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    std::shared_ptr<dao::Database> create(const QString& name = "TEST.MDB") {
        return dao::DBEngine::CreateDatabase(path(name));
    }

    QTemporaryDir dir;
};

} // namespace dao_test
