/*
 * Checks that the hand-kept orders and the slot map agree with the tables of the parsed schemas,
 * and that file names can be built from a company and a year and recognised again. Each order is
 * compared with the slots its kind's schema declares, so a table added to a schema but missing
 * from an order fails here before any database is opened. No file is touched: everything is
 * compared in memory.
 */
#include "store/schema/database_files.h"
#include "store/schema/slot_map.h"

#include <gtest/gtest.h>

#include <QSet>

namespace schema {
namespace {

const DatabaseKind kAllKinds[] = {DatabaseKind::General,       DatabaseKind::TaxForms,
                                  DatabaseKind::YearReference, DatabaseKind::Company,
                                  DatabaseKind::CompanyYear,   DatabaseKind::Documents};

// Blank definitions are skipped, and names match without regard to case, since the schemas and the
// slot map may spell an index differently.
bool createsIndex(const TableSchema& t, const QString& name) {
    for (const IndexDef& index : t.indexes)
        if (index.present() && index.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The result points into the generated array and is null for a slot without a name, so callers
// must check it before use.
const ranuras::RanuraNombrada* generatedName(int slot) {
    for (const ranuras::RanuraNombrada& r : ranuras::kRanuras)
        if (r.ranura == slot) return &r;
    return nullptr;
}

// A slot named after another slot's table (the companies of the tax forms) holds that table.
TEST(SlotMap, EveryEntryHasItsGeneratedNameAndIsATableOfItsKindWithAnIndexItsSchemaCreates) {
    for (const SlotMapEntry& e : slotMap()) {
        const ranuras::RanuraNombrada* named = generatedName(e.slot);
        ASSERT_NE(named, nullptr) << e.slot;
        // The lookup goes by the generated table name and not the slot name, because a copy slot
        // such as EmpresasModelos has no table under its own name.
        const TableSchema* t = tableNamed(e.kind, named->tabla);
        ASSERT_NE(t, nullptr) << named->nombre;
        EXPECT_EQ(t->name.compare(e.table, Qt::CaseInsensitive), 0) << named->nombre;
        EXPECT_TRUE(createsIndex(*t, e.index)) << named->nombre << " " << e.index.toStdString();
    }
}

TEST(SlotMap, OrdersCoverEachKindExactlyOnce) {
    for (DatabaseKind kind : kAllKinds) {
        QSet<int> schemaSlots;
        for (const TableSchema& t : tablesOf(kind))
            if (t.hasSlot()) schemaSlots.insert(t.slot);
        auto slotsOf = [](const std::vector<SlotOpening>& order) {
            QList<int> slotList;
            for (const SlotOpening& o : order) slotList << o.slot;
            return slotList;
        };
        // begin and end come from two separate calls, so creationOrder must hand out the same
        // container each time.
        const QList<int> created(creationOrder(kind).begin(), creationOrder(kind).end());
        EXPECT_EQ(QSet<int>(created.begin(), created.end()), schemaSlots);
        // Equal sets alone would hide a repeat: the order 1, 1, 2 gives the set 1, 2 but has size
        // 3.
        EXPECT_EQ(created.size(), schemaSlots.size());
        // A new file receives every table of its kind, those without a slot last.
        QList<const TableSchema*> schemaTables;
        for (const TableSchema& t : tablesOf(kind)) schemaTables << &t;
        const std::vector<const TableSchema*> made = creationTables(kind);
        // The pointers themselves are compared, so creationTables has to point at the tables that
        // tablesOf stores and not at copies.
        EXPECT_EQ(QSet<const TableSchema*>(made.begin(), made.end()),
                  QSet<const TableSchema*>(schemaTables.begin(), schemaTables.end()));
        EXPECT_EQ(made.size(), std::size_t(schemaTables.size()));
        // With 3 slots and 5 tables, positions 0 to 2 must have a slot and 3 and 4 must not.
        for (std::size_t i = 0; i < made.size(); ++i)
            EXPECT_EQ(made[i]->hasSlot(), qsizetype(i) < created.size()) << made[i]->name.toStdString();
        const bool general = kind == DatabaseKind::General || kind == DatabaseKind::TaxForms;
        // General and tax-forms files have one opening order. The other kinds have two, one for
        // opening and one for the year upgrade, and each must cover every slot once.
        for (const auto* order : general ? std::vector{&generalOpeningOrder(kind)}
                                         : std::vector{&companyOpeningOrder(kind), &yearUpgradeOrder(kind)}) {
            const QList<int> opened = slotsOf(*order);
            EXPECT_EQ(QSet<int>(opened.begin(), opened.end()), schemaSlots);
            EXPECT_EQ(opened.size(), schemaSlots.size());
        }
    }
}

TEST(SlotMap, CompanySideOpeningFillsFiftyThreeSlots) {
    size_t slotList = 0;
    for (DatabaseKind kind : {DatabaseKind::Company, DatabaseKind::CompanyYear, DatabaseKind::Documents,
                              DatabaseKind::YearReference})
        slotList += companyOpeningOrder(kind).size();
    // The opening test counts filled slots against the same 53 and 28, so a new slot changes the
    // numbers in both places.
    EXPECT_EQ(slotList, 53u);
    EXPECT_EQ(generalOpeningOrder(DatabaseKind::General).size() +
                  generalOpeningOrder(DatabaseKind::TaxForms).size(),
              28u);
}

TEST(DatabaseFiles, NamesAreBuiltFromCompanyAndYear) {
    struct Case {
        DatabaseKind kind;
        const char* name;
    };
    // Company 00001 and year 01 show which part goes where: the company file carries only the
    // company, the reference file only the year, and N0000101 both, company first.
    const Case cases[] = {
        {DatabaseKind::General, "EMPRESAS.MDB"},       {DatabaseKind::TaxForms, "TRIBEL01.MDB"},
        {DatabaseKind::YearReference, "NOM00A01.MDB"}, {DatabaseKind::Company, "NOM00001.MDB"},
        {DatabaseKind::CompanyYear, "N0000101.MDB"},   {DatabaseKind::Documents, "DOC00001.MDB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(databaseFileName(c.kind, "00001", "01"), c.name);
        // The way back is tried in lower case, because file names on disk may differ in case from
        // the built ones.
        EXPECT_EQ(kindOfFile(QString(c.name).toLower(), "00001", "01"), c.kind);
    }
    EXPECT_EQ(kindOfFile("N0000102.MDB", "00001", "01"), std::nullopt); // another year is not recognised
    EXPECT_EQ(kindOfFile("TCOMUNES.MDB", "00001", "01"), std::nullopt);
    EXPECT_EQ(templateFileName("02"), "TNOMINA02.MDB");
}

} // namespace
} // namespace schema
