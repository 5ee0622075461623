// The on-screen listings of the further tax forms: the records each takes, its month-range sums and its
// totals row, on small tables of the tax-forms database.
#include "taxforms/listados/listado_modelos.h"

#include "platform/dao/dao.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace listados {
namespace {

using testkit::rowWith;

class ListadoModelos : public ::testing::Test {
protected:
    ListadoModelos()
        : base(testkit::buildTables(
              carpeta.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
              {{"PendientesMensual", {}}, {"Man180", {}}, {"Man349", {}}, {"Man415", {}}, {"Man194", {}}})) {}

    // The table with its rows, on the index given, as a record window hands it over.
    std::shared_ptr<dao::Recordset> modelo(const QString& tabla, const testkit::Rows& filas,
                                           const QString& indice) {
        testkit::addRows(*base, tabla, filas);
        auto rs = base->OpenRecordset(tabla, dao::dbOpenTable);
        rs->setIndex(indice);
        return rs;
    }

    // The work table's rows in the order written, their first `campos` fields.
    std::vector<QStringList> filas(int campos) {
        const auto rs = base->OpenRecordset("PendientesMensual", dao::dbOpenTable);
        return testkit::rowsOf(*rs, campos);
    }

    testkit::TempProgramFolder carpeta;
    std::shared_ptr<dao::Database> base;
    std::shared_ptr<dao::Recordset> pendientes = base->OpenRecordset("PendientesMensual", dao::dbOpenTable);
    fiscarn::EstadoFiscarn estado;
};

// The lessors' sums over the months of the period, each record's through the module totals, which end at 0.
TEST_F(ListadoModelos, Form180SumsTheMonthsOfThePeriod) {
    // Month m: base in campo(2m + 9), withholding in campo(2m + 10).
    const auto rs = modelo(
        "Man180",
        {rowWith(36, {{0, "00001"},
                      {1, "1"},
                      {2, "11111111H"},
                      {3, "01"},
                      {4, "ANA"},
                      {11, "100"},
                      {12, "10"},
                      {17, "400,5"},
                      {18, "40"},
                      {23, "70"},
                      {34, "1,25"}}),
         rowWith(36,
                 {{0, "00001"}, {1, "1"}, {2, "22222222J"}, {3, "00"}, {4, "EVA"}, {19, "500"}, {20, "50"}}),
         rowWith(36, {{0, "00001"}, {1, "2"}, {2, "33333333P"}, {3, "01"}, {19, "9"}})},
        "Icampo0_1_2_3");
    const struct {
        Meses meses;
        std::vector<QStringList> filas;
    } casos[] = {
        {{1, 12},
         {{"11111111H", "01", "ANA", "", "571", "51"},
          {"22222222J", "00", "EVA", "", "500", "50"},
          {"", "", "", "TOTAL:", "1071", "101"}}},
        {{4, 6},
         {{"11111111H", "01", "ANA", "", "401", "40"},
          {"22222222J", "00", "EVA", "", "500", "50"},
          {"", "", "", "TOTAL:", "901", "90"}}},
        {{7, 7},
         {{"11111111H", "01", "ANA", "", "70", ""},
          {"22222222J", "00", "EVA", "", "", ""},
          {"", "", "", "TOTAL:", "70", ""}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.meses.desde);
        base->Execute("DELETE * FROM PendientesMensual");
        estado.TotalImportes = estado.TotalRetenciones = 7;
        EXPECT_TRUE(Suma180(*rs, *pendientes, "00001", "1", c.meses, estado));
        EXPECT_EQ(filas(6), c.filas);
        EXPECT_EQ(estado.TotalImportes, 0);
        EXPECT_EQ(estado.TotalRetenciones, 0);
    }
}

// Three amounts a month (month m in campo(3m + 9) to campo(3m + 11)), on a table of that layout.
TEST_F(ListadoModelos, Suma190para110SumsThreeAmountsAMonth) {
    const auto definicion = base->CreateTableDef("M190para110");
    for (int n = 0; n < 48; ++n) {
        dao::Field campo = definicion->CreateField(QStringLiteral("campo%1").arg(n), dao::dbText, 12);
        campo.setAllowZeroLength(true);
        definicion->Fields().Append(campo);
    }
    base->TableDefs().Append(definicion);
    base->Execute("CREATE INDEX Icampo0_1_2_3 ON M190para110 (campo0, campo1, campo2, campo3)");
    const auto rs = modelo("M190para110",
                           {rowWith(48, {{0, "00001"},
                                         {1, "A"},
                                         {2, "11111111H"},
                                         {3, "01"},
                                         {4, "ANA"},
                                         {12, "100"},
                                         {13, "10"},
                                         {14, "1"},
                                         {21, "200"},
                                         {22, "20"},
                                         {23, "2,5"},
                                         {45, "9"},
                                         {46, "9"},
                                         {47, "9"}}),
                            rowWith(48, {{0, "00001"}, {1, "B"}, {12, "5"}})},
                           "Icampo0_1_2_3");
    estado.TotalValoracion = 3;
    EXPECT_TRUE(Suma190para110(*rs, *pendientes, "00001", "A", {1, 4}, estado));
    EXPECT_EQ(filas(7), (std::vector<QStringList>{{"11111111H", "01", "ANA", "", "300", "30", "4"},
                                                  {"", "", "", "TOTAL:", "300", "30", "4"}}));
    EXPECT_EQ(estado.TotalValoracion, 0);
    base->Execute("DELETE * FROM PendientesMensual");
    EXPECT_TRUE(Suma190para110(*rs, *pendientes, "00001", "A", {12, 12}, estado));
    EXPECT_EQ(filas(7).front(), (QStringList{"11111111H", "01", "ANA", "", "9", "9", "9"}));
}

// The seek lands after the records asked for: the summed listings write the totals row alone, with an empty
// total; with no record after the keys, or for forms 193 and 194, nothing.
TEST_F(ListadoModelos, WhatTheListingsWriteWhenNoRecordMatches) {
    const auto partes =
        modelo("Man415", {rowWith(10, {{0, "00002"}, {1, "C"}, {2, "B1"}, {9, "5"}})}, "Icampo0_1_2");
    const auto perceptores =
        modelo("Man194", {rowWith(37, {{0, "00002"}, {1, "01"}, {2, "B1"}})}, "Icampo0_1_2");
    EXPECT_TRUE(Suma415(*partes, *pendientes, "00001", "C"));
    EXPECT_EQ(filas(4), (std::vector<QStringList>{{"", "", "TOTAL:", ""}}));
    base->Execute("DELETE * FROM PendientesMensual");
    EXPECT_FALSE(Suma415(*partes, *pendientes, "00003", "C"));
    EXPECT_FALSE(Copia194(*perceptores, *pendientes, "00001"));
    EXPECT_FALSE(Copia194(*perceptores, *pendientes, "00003"));
    EXPECT_TRUE(filas(4).empty());
}

// Form 349 adds each base with its sign (on paper, without); the rows keep the amount texts, the total is
// rounded to units.
TEST_F(ListadoModelos, Form349AddsEachBaseWithItsSign) {
    const auto rs =
        modelo("Man349",
               {rowWith(12, {{0, "00001"}, {1, "1T"}, {2, "A"}, {4, "B1"}, {6, "UNA"}, {7, "10,5"}}),
                rowWith(12, {{0, "00001"}, {1, "1T"}, {2, "A"}, {4, "B2"}, {6, "OTRA"}, {7, "8"}, {8, "-"}})},
               "Icampo0_1_2_3_4_6");
    EXPECT_TRUE(Suma349(*rs, *pendientes, "00001", "1T"));
    EXPECT_EQ(filas(6), (std::vector<QStringList>{{"1T", "A", "", "B1", "UNA", "10,5"},
                                                  {"1T", "A", "", "B2", "OTRA", "8"},
                                                  {"", "", "", "", "TOTAL:", "3"}}));
    base->Execute("DELETE * FROM PendientesMensual");
    EXPECT_TRUE(Suma349(*rs, *pendientes, "00001", "1T", Importe349::Base));
    EXPECT_EQ(filas(6).back(), (QStringList{"", "", "", "", "TOTAL:", "19"}));
}

} // namespace
} // namespace listados
