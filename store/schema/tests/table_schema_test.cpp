#include "store/schema/field_code.h"
#include "store/schema/ranuras.h"
#include "store/schema/table_schema.h"

#include <gtest/gtest.h>

#include <QSet>

namespace schema {
namespace {

// Field counts per table, in slot order, as the published layouts of each database kind give them.
struct KindCounts {
    DatabaseKind kind;
    std::vector<int> fields;
};

const KindCounts kCounts[] = {
    {DatabaseKind::Company, {91, 5, 5, 6, 2, 3, 21, 109, 54, 78, 20, 5, 77}},
    {DatabaseKind::CompanyYear, {20, 20, 111, 20, 8, 30, 44, 9, 181}},
    {DatabaseKind::Documents,
     {59, 63, 80, 88, 90, 82, 89, 84, 72, 83, 84, 88, 63, 100, 75, 83, 102, 80, 104, 18, 78, 51, 45, 20, 11}},
    {DatabaseKind::YearReference, {101, 75, 17, 101, 75, 13}},
    {DatabaseKind::General, {2, 2, 8, 41, 15, 12, 3, 4, 2, 21, 109, 4, 20}},
    {DatabaseKind::TaxForms, {42, 23, 101, 42, 14, 43, 43, 43}},
};

TEST(TableSchema, EveryKindHasItsTablesWithTheirFieldCounts) {
    int total = 0;
    for (const KindCounts& k : kCounts) {
        const auto& tables = tablesOf(k.kind);
        ASSERT_EQ(tables.size(), k.fields.size()) << int(k.kind);
        int previousSlot = 0;
        for (size_t i = 0; i < tables.size(); ++i) {
            EXPECT_GT(tables[i].slot, previousSlot) << tables[i].name.toStdString();
            previousSlot = tables[i].slot;
            EXPECT_EQ(tables[i].fieldCount(), k.fields[i]) << tables[i].name.toStdString();
            EXPECT_EQ(tables[i].kind, k.kind);
        }
        total += int(tables.size());
    }
    EXPECT_EQ(total, 74);
}

TEST(TableSchema, SlotsAndNamesAreUniqueAcrossKinds) {
    QSet<int> slotList;
    QSet<QString> names;
    for (const KindCounts& k : kCounts)
        for (const TableSchema& t : tablesOf(k.kind)) {
            EXPECT_FALSE(slotList.contains(t.slot)) << t.slot;
            EXPECT_FALSE(names.contains(t.name.toLower())) << t.name.toStdString();
            slotList.insert(t.slot);
            names.insert(t.name.toLower());
            EXPECT_EQ(tableForSlot(t.slot), &t);
        }
    EXPECT_EQ(tableForSlot(0), nullptr);
    EXPECT_EQ(tableForSlot(ranuras::EmpresasModelos), nullptr); // a borrowed slot, not a table of its own
    EXPECT_EQ(tableForSlot(485), nullptr);
}

TEST(TableSchema, IndexNamesSpellTheirKeysInKeyOrder) {
    for (const KindCounts& k : kCounts)
        for (const TableSchema& t : tablesOf(k.kind)) {
            bool any = false;
            for (const IndexDef& index : t.indexes) {
                if (!index.present()) continue;
                any = true;
                QStringList numbers;
                for (const QString& key : index.keyFields) numbers << key.mid(5);
                EXPECT_EQ(index.name.toLower(), "icampo" + numbers.join('_')) << t.name.toStdString();
                EXPECT_EQ(index.primary, index.required);
            }
            EXPECT_TRUE(any) << t.name.toStdString();
        }
}

// Typed fields are rare; these are every date and memo field of the system, by table.
TEST(TableSchema, DateAndMemoFieldsAreExactlyWhereTheLayoutsPutThem) {
    auto typed = [](const TableSchema& t, const QString& code) {
        QList<int> at;
        for (int i = 0; i < t.fieldCount(); ++i)
            if (t.codes[i] == code) at << i;
        return at;
    };
    EXPECT_EQ(typed(*tableForSlot(ranuras::Nomina), "F08"), QList<int>({14, 156, 162, 168}));
    EXPECT_EQ(typed(*tableForSlot(ranuras::HistoricoTc), "F08"), QList<int>({17}));
    EXPECT_EQ(typed(*tableForSlot(ranuras::Temp3), "M12"), QList<int>({2, 3, 4}));
    EXPECT_EQ(typed(*tableForSlot(ranuras::MNOTFINCON), "F08"), QList<int>({18, 19}));
    EXPECT_TRUE(typed(*tableForSlot(ranuras::MFINIQUITO), "F08").isEmpty());
    for (const TableSchema& t : tablesOf(DatabaseKind::Documents))
        EXPECT_EQ(t.codes[2], t.slot < 483 ? "F08" : "8") << t.name.toStdString();
    for (DatabaseKind k : {DatabaseKind::General, DatabaseKind::TaxForms, DatabaseKind::YearReference})
        for (const TableSchema& t : tablesOf(k))
            for (const QString& code : t.codes) EXPECT_EQ(fieldFromCode(code).type, kTextType);
}

TEST(TableSchema, CentrosKeepsItsSecondIndexInTheThirdDefinition) {
    const TableSchema& centros = *tableForSlot(ranuras::Centros);
    EXPECT_TRUE(centros.indexes[0].present());
    EXPECT_FALSE(centros.indexes[1].present());
    EXPECT_EQ(centros.indexes[2].name, "ICampo1");
}

TEST(TableSchema, TablesAreFoundByNameWithoutRegardToCase) {
    EXPECT_EQ(tableNamed(DatabaseKind::General, "conceptosnom")->slot, 410);
    EXPECT_EQ(tableNamed(DatabaseKind::TaxForms, "MAN190")->slot, 6);
    EXPECT_EQ(tableNamed(DatabaseKind::General, "Nomina"), nullptr);
}

} // namespace
} // namespace schema
