/*
 * Checks the builders of test tables against real database files in a temporary folder: the
 * structure taken from the schema, the order and text form of the rows read back, and the errors
 * that bad input raises. Tables are built through buildTables or buildTable, then read through
 * their recordset or rowsOf.
 */
#include "testkit/schema_tables.h"

#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include "platform/runtime/dates.h"
#include "store/schema/campos.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using schema::DatabaseKind;
using Rows = std::vector<QStringList>;

class SchemaTables : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Initialized from `dir`, which must stay declared above it.
    const QString folder = dir.path() + "/";
};

TEST_F(SchemaTables, TablesHaveTheShippedFieldsAndIndexesAndTheGivenRows) {
    // Values fill the fields from campo0 on, so "BETA", the sixth, lands in campo5. The second row
    // gives only campo0.
    const auto db = testkit::buildTables(folder, "EMPRESAS.MDB", DatabaseKind::General,
                                         {{"Empresas", {{"00002", "", "", "", "", "BETA"}, {"00001"}}}});
    const auto empresas = db->TableDefs()("Empresas");
    EXPECT_EQ(empresas->Fields().Count(),
              schema::tableNamed(DatabaseKind::General, "Empresas")->fieldCount());
    EXPECT_EQ(empresas->Fields()("campo5").Size(), 53);
    EXPECT_TRUE(empresas->Indexes()("Icampo0")->Primary());
    EXPECT_TRUE(empresas->Indexes()("Icampo5"));

    // No index is set on this recordset, so "00002" comes first although its key is the higher
    // one.
    const auto rows = db->OpenRecordset("Empresas", dao::dbOpenTable);
    EXPECT_EQ(rows->value(campos::Empresas::campo5).toString(), "BETA") << "insertion order";
    rows->MoveNext();
    EXPECT_TRUE(rows->value(campos::Empresas::campo1).isNull()) << "fields after the given values stay Null";
    // The recordset stands on the second row by now, yet both rows are expected: rowsOf does not
    // start from the current record. The Null campo1 of "00001" reads as empty text.
    EXPECT_EQ(testkit::rowsOf(*rows, 2), (Rows{{"00002", ""}, {"00001", ""}}));
}

TEST_F(SchemaTables, OneTableOpensOnItsFirstIndexAndABuildReplacesIt) {
    // The table returned is not kept, so it is not held open when the next build replaces it.
    testkit::buildTable(folder, "EMPRESAS.MDB", DatabaseKind::General,
                        {"Delegaciones", {{"28600", "MADRID"}}});
    const auto table = testkit::buildTable(folder, "EMPRESAS.MDB", DatabaseKind::General,
                                           {"Delegaciones", {{"28600", "MADRID"}, {"01600", "ALAVA"}}});
    EXPECT_EQ(table->Index(), "Icampo0");
    // "01600" was given second and comes first, which shows the order of the index and not that of
    // insertion.
    EXPECT_EQ(testkit::rowsOf(*table, 2), (Rows{{"01600", "ALAVA"}, {"28600", "MADRID"}}));
}

TEST_F(SchemaTables, RowsAsTextWriteDatesInTheFormatGiven) {
    // 5 March 2001: with day and month different, swapping them would show in the text.
    const rt::Variant baja = rt::Date{rt::daySerial(2001, 3, 5)};
    const auto table = testkit::buildTable(folder, "NOM00001.MDB", DatabaseKind::Company,
                                           {"TincidenciasIT", {{"00007", "PEREZ", "3", baja}}});
    // The fifth field was given no value and reads as empty text.
    EXPECT_EQ(testkit::rowsOf(*table, 5), (Rows{{"00007", "PEREZ", "3", "05/03/2001", ""}}));
    EXPECT_EQ(testkit::rowsOf(*table, 5, "dd/mm/yy"), (Rows{{"00007", "PEREZ", "3", "05/03/01", ""}}));
}

TEST_F(SchemaTables, WhatTheSchemaRefusesFailsTheFixture) {
    // Centros is a table of the CompanyYear kind, so asking for it under General is refused.
    EXPECT_THROW(testkit::buildTables(folder, "X.MDB", DatabaseKind::General, {{"Centros", {}}}),
                 std::invalid_argument)
        << "a table of another kind";
    EXPECT_RAISES(testkit::buildTables(folder, "X.MDB", DatabaseKind::General,
                                       {{"Delegaciones", {{"28600", QString(26, 'x')}}}}),
                  3163)
        << "text wider than its field";
    EXPECT_RAISES(testkit::buildTables(folder, "X.MDB", DatabaseKind::General,
                                       {{"Delegaciones", {{"28600"}, {"28600"}}}}),
                  3022)
        << "a repeated key";

    // Held to the end of the test, since it is this open table that makes the build below fail
    // with 3211.
    const auto open = testkit::buildTable(folder, "X.MDB", DatabaseKind::General, {"Delegaciones", {}});
    EXPECT_RAISES(testkit::buildTables(folder, "X.MDB", DatabaseKind::General, {{"Delegaciones", {}}}), 3211)
        << "the builder's own failure: a table still open is not replaced";
}

} // namespace
