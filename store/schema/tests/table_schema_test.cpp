/*
 * Checks the table definitions themselves, without creating a database. Field counts, slots, names
 * and index keys are compared with figures written out here, so a change to a layout has to be
 * made in both places. Several tests walk kCounts to reach the tables of each kind, while others
 * look up single tables by slot or by name. Lookups are also compared by address, which requires
 * them to return the very entries that tablesOf holds.
 */
#include "store/schema/field_code.h"
#include "store/schema/ranuras.h"
#include "store/schema/table_schema.h"

#include <gtest/gtest.h>

#include <QSet>

namespace schema {
namespace {

// Field counts per table, in slot order and then the tables without a slot, as the published layouts of each
// database kind give them.
struct KindCounts {
    DatabaseKind kind;
    // One count per table, matched by position with tablesOf(kind), so its length is also the
    // number of tables the kind must have.
    std::vector<int> fields;
};

// The uniqueness and index name tests take their kinds from here too, so a kind missing from this
// list would escape them as well.
const KindCounts kCounts[] = {
    {DatabaseKind::Company, {91, 5, 5, 6, 2, 3, 21, 109, 54, 78, 20, 5, 77}},
    {DatabaseKind::CompanyYear, {20, 20, 111, 20, 8, 30, 44, 9, 181}},
    {DatabaseKind::Documents,
     {59, 63, 80, 88, 90, 82, 89, 84, 72, 83, 84, 88, 63, 100, 75, 83, 102, 80, 104, 18, 78, 51, 45, 20, 11}},
    {DatabaseKind::YearReference, {101, 75, 17, 101, 75, 13}},
    {DatabaseKind::General, {2, 2, 8, 41, 15, 12, 3, 4, 2, 21, 109, 4, 20}},
    {DatabaseKind::TaxForms, {42, 23, 101, 42, 19, 10, 14, 13, 15, 36, 43, 43, 21, 23, 43, 12, 43, 37, 13, 15}},
};

TEST(TableSchema, EveryKindHasItsTablesWithTheirFieldCounts) {
    int total = 0;
    for (const KindCounts& k : kCounts) {
        const auto& tables = tablesOf(k.kind);
        // Has to end the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(tables.size(), k.fields.size()) << int(k.kind);
        // Starts again at 0 for each kind, so slots must be positive and rise within a kind but
        // need not rise from one kind to the next.
        int previousSlot = 0;
        bool slotless = false;
        for (size_t i = 0; i < tables.size(); ++i) {
            if (tables[i].hasSlot()) {
                EXPECT_FALSE(slotless) << tables[i].name.toStdString();
                EXPECT_GT(tables[i].slot, previousSlot) << tables[i].name.toStdString();
                previousSlot = tables[i].slot;
            }
            // Remembers whether the table just seen had no slot; a table with a slot coming after
            // it then fails the check above.
            slotless = !tables[i].hasSlot();
            EXPECT_EQ(tables[i].fieldCount(), k.fields[i]) << tables[i].name.toStdString();
            EXPECT_EQ(tables[i].kind, k.kind);
        }
        total += int(tables.size());
    }
    // The six lists add up as 13 + 9 + 25 + 6 + 13 + 20, in the order of kCounts.
    EXPECT_EQ(total, 86);
}

TEST(TableSchema, SlotsAndNamesAreUniqueAcrossKinds) {
    QSet<int> slotList;
    QSet<QString> names;
    for (const KindCounts& k : kCounts)
        for (const TableSchema& t : tablesOf(k.kind)) {
            // Names are folded to lower case and gathered over all the kinds, so two tables may
            // not share a name even in different databases.
            EXPECT_FALSE(names.contains(t.name.toLower())) << t.name.toStdString();
            names.insert(t.name.toLower());
            EXPECT_EQ(tableNamed(k.kind, t.name.toUpper()), &t);
            // Tables without a slot have had their names checked by now and skip only the slot
            // checks, where their common kNoSlot would count as a repeat.
            if (!t.hasSlot()) continue;
            EXPECT_FALSE(slotList.contains(t.slot)) << t.slot;
            slotList.insert(t.slot);
            EXPECT_EQ(tableForSlot(t.slot), &t);
        }
    EXPECT_EQ(tableForSlot(kNoSlot), nullptr) << "the tables without a slot have none";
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
                // Cutting the first five letters leaves the field number: keys campo0 and campo1
                // give 0 and 1, and so the name icampo0_1.
                for (const QString& key : index.keyFields) numbers << key.mid(5);
                EXPECT_EQ(index.name.toLower(), "icampo" + numbers.join('_')) << t.name.toStdString();
                // An index is primary and required together or neither, so setting one flag alone
                // in a definition fails here.
                EXPECT_EQ(index.primary, index.required);
            }
            EXPECT_TRUE(any) << t.name.toStdString();
        }
}

// Typed fields are rare; these are every date and memo field of the system, by table.
TEST(TableSchema, DateAndMemoFieldsAreExactlyWhereTheLayoutsPutThem) {
    // Gives the positions of the fields whose code is exactly the one asked for; another length of
    // the same type would not be found.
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
    // Position 2 is the third field: a date in the tables with slots below 483, and code 8 in the
    // rest.
    for (const TableSchema& t : tablesOf(DatabaseKind::Documents))
        EXPECT_EQ(t.codes[2], t.slot < 483 ? "F08" : "8") << t.name.toStdString();
    // These kinds hold nothing but text, so the type is checked through fieldFromCode and any text
    // length passes.
    for (DatabaseKind k : {DatabaseKind::General, DatabaseKind::TaxForms, DatabaseKind::YearReference})
        for (const TableSchema& t : tablesOf(k))
            for (const QString& code : t.codes) EXPECT_EQ(fieldFromCode(code).type, kTextType);
}

TEST(TableSchema, CentrosKeepsItsSecondIndexInTheThirdDefinition) {
    const TableSchema& centros = *tableForSlot(ranuras::Centros);
    EXPECT_TRUE(centros.indexes[0].present());
    // The gap in the middle is deliberate data: code that stopped at the first absent definition
    // would lose ICampo1, so loops over indexes have to skip and go on.
    EXPECT_FALSE(centros.indexes[1].present());
    EXPECT_EQ(centros.indexes[2].name, "ICampo1");
}

// The tables of the further tax models: their slot (or none, reached by name), and the indexes the readers
// seek on, led by the company code and as long as the longest seek's keys.
TEST(TableSchema, TheFurtherModelsTablesHaveTheKeysTheirReadersSeekOn) {
    struct Case {
        const char* name;
        int slot;
        const char* primary; // or the only index, when not unique
        bool unique;
        const char* second;
    };
    // Man347Inm and E347Inm have a second index with the last two keys swapped, 0_2_1 beside
    // 0_1_2, which allows a seek by company and then by field 2.
    const Case cases[] = {
        {"C347", 119, "Icampo0", true, ""},
        {"Man347Rel", 61, "Icampo0_1_2_4", true, ""},
        {"Man347Inm", 62, "Icampo0_1_2", true, "Icampo0_2_1"},
        {"E347Rel", kNoSlot, "Icampo0_1_2_4", true, ""},
        {"E347Inm", kNoSlot, "Icampo0_1_2", true, "Icampo0_2_1"},
        {"C180", 117, "Icampo0", true, ""},
        {"Man180", 111, "Icampo0_1_2_3", true, ""},
        {"C415", 32, "Icampo0", true, ""},
        {"Man415", 34, "Icampo0_1_2", true, ""},
        {"Man349", kNoSlot, "Icampo0_1_2_3_4_6", false, ""},
        {"Man193", kNoSlot, "Icampo0_1_2_3", false, ""},
        {"Man194", kNoSlot, "Icampo0_1_2", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableSchema* t = tableNamed(DatabaseKind::TaxForms, c.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->slot, c.slot);
        EXPECT_EQ(t->indexes[0].name, c.primary);
        EXPECT_EQ(t->indexes[0].primary, c.unique);
        // An empty name in the case means that the table has no second index.
        EXPECT_EQ(t->indexes[1].name, c.second);
        EXPECT_FALSE(t->indexes[1].primary);
        EXPECT_FALSE(t->indexes[2].present());
    }
}

TEST(TableSchema, TablesAreFoundByNameWithoutRegardToCase) {
    EXPECT_EQ(tableNamed(DatabaseKind::General, "conceptosnom")->slot, 410);
    EXPECT_EQ(tableNamed(DatabaseKind::TaxForms, "MAN190")->slot, 6);
    // The search stays within the kind given, and a name it does not hold gives a null pointer.
    EXPECT_EQ(tableNamed(DatabaseKind::General, "Nomina"), nullptr);
}

} // namespace
} // namespace schema
