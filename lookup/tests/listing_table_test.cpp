#include "lookup/listing_table.h"

#include "platform/dao/dao.h"
#include "testkit/failing_table.h"
#include "testkit/raised_error.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<QStringList>;

// A listing table open as a slot holds it, rewritten through a clone of it: the old rows go and the new
// ones come in one transaction, so a write that fails half-way leaves the old rows whole.
TEST(ListingTableTest, ATableOpenInASlotIsRewrittenWholeOrNotAtAll) {
    testkit::TempRegistry registry{{}};
    const QString file = registry.dataFolder() + "Nom00001.mdb";
    testkit::buildTables(registry.dataFolder(), "Nom00001.mdb", schema::DatabaseKind::Company,
                         {{"ListadosNOM", {{"VIEJA", "1"}, {"VIEJA", "2"}, {"VIEJA", "3"}}}});
    const auto slot = dao::DBEngine::OpenDatabase(file)->OpenRecordset("ListadosNOM", dao::dbOpenTable);
    const auto write = [&](const lookup::WriteRow& row) {
        row({"NUEVA", "1"});
        row({"NUEVA", "2"});
    };
    {
        const testkit::FailingTable failing(file, "ListadosNOM", "INSERT", "NEW.campo1 = '2'");
        auto clone = slot->Clone();
        EXPECT_NE(testkit::raisedError([&] { lookup::rewriteListing(*clone, write); }), 0);
    }
    EXPECT_EQ(testkit::rowsOf(*slot, 2), (Rows{{"VIEJA", "1"}, {"VIEJA", "2"}, {"VIEJA", "3"}}));
    auto clone = slot->Clone();
    EXPECT_EQ(lookup::rewriteListing(*clone, write), 2);
    EXPECT_EQ(testkit::rowsOf(*slot, 2), (Rows{{"NUEVA", "1"}, {"NUEVA", "2"}}));
    EXPECT_EQ(lookup::rewriteListing(*clone, [](const lookup::WriteRow&) {}), 0);
    EXPECT_EQ(slot->RecordCount(), 0);
}

} // namespace
