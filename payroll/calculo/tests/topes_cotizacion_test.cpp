/*
 * Works out the lower and upper contribution limits, general (CC) and professional (ATEP), from a
 * rate table with one row per tariff group. The group picks the row for the CC limits, and rows 12
 * and 13 give the ATEP ones; days, hours and the training contract then change the result. Most
 * tests pass the table by hand, and the last one lets the calculation read it from the session's
 * recordsets. Amounts come back as text in the format of the currency, with zero as an empty text.
 */
#include "datos_calculo.h"
#include "payroll/calculo/topes_cotizacion.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;

// In each row, position 1 is the lower limit, 2 the upper one and 4 the hourly limit for part
// time. Groups 9 to 11 hold daily amounts, so they are far smaller than the monthly ones of groups
// 3 and 5.
TablaTopes tablaPesetas() {
    TablaTopes t{};
    t[5] = {0, 90000, 450000, 0, 500};
    t[3] = {0, 100000, 500000, 0, 600};
    t[9] = {0, 3000, 15000, 0, 0};
    t[10] = {0, 4000, 16000, 0, 0};
    t[11] = {0, 2000, 12000, 0, 0};
    t[12] = {0, 60000, 300000, 0, 400};
    t[13] = {0, 90000, 360000, 0, 0};
    return t;
}

TEST(ObtenerTopesCotizacion, LimitsByTariffGroupDaysAndPartTime) {
    const struct {
        const char* nombre;
        double dias;
        const char* grupo;
        const char* horas;
        bool contrato;
        // The expected limits, in the order CC lower, CC upper, ATEP lower, ATEP upper. Group 5
        // for 31 days: 90000 x 31 / 30 = 93000, but the other three stop at 30 days. Group 9 for
        // 20 days: 3000 x 20 = 60000, with ATEP 60000 x 20 / 30 = 40000. Part time of 4,1 hours:
        // 4,1 x 500 x 30 = 61500, which is 20,5 times 3000 and goes down to 60000.
        TopesCotizacion topes;
    } casos[] = {
        {"monthly group, 31 days: upper limits capped, professional lower one too",
         31,
         "5",
         "",
         false,
         {"93000", "450000", "60000", "300000", true}},
        {"monthly group, 15 days", 15, "5", "", false, {"45000", "225000", "30000", "150000", true}},
        {"daily group, 20 days: no cap", 20, "9", "", false, {"60000", "300000", "40000", "200000", true}},
        {"group 11 takes the professional limits of row 13",
         30,
         "11",
         "",
         false,
         {"60000", "360000", "90000", "360000", true}},
        {"part time: hours x hourly limit x days, to a multiple of 3000",
         30,
         "5",
         "4",
         false,
         {"60000", "450000", "48000", "300000", true}},
        {"part time rounded down to the multiple",
         30,
         "5",
         "4,1",
         false,
         {"60000", "450000", "48000", "300000", true}},
        {"training contract, monthly group: 75 % not scaled by the days",
         15,
         "3",
         "",
         true,
         {"75000", "75000", "75000", "75000", true}},
        {"training contract, daily group", 15, "10", "4", true, {"45000", "45000", "45000", "45000", true}},
        {"no group", 30, "", "", false, {"", "", "60000", "300000", true}},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado;
        estado.fijaMoneda("P");
        // With this set, the four limits become 75 % of the group's lower one: 100000 x 0,75 =
        // 75000 for group 3, and 4000 x 0,75 x 15 days = 45000 for group 10, where the hours play
        // no part.
        estado.ContratoEspecialCalculo = c.contrato;
        const TopesCotizacion t = ObtenerTopesCotizacion(estado, tablaPesetas(), c.dias, c.grupo, c.horas);
        EXPECT_EQ(t.BaseMinCC, c.topes.BaseMinCC) << c.nombre;
        EXPECT_EQ(t.BaseMaxCC, c.topes.BaseMaxCC) << c.nombre;
        EXPECT_EQ(t.BaseMinATEP, c.topes.BaseMinATEP) << c.nombre;
        EXPECT_EQ(t.BaseMaxATEP, c.topes.BaseMaxATEP) << c.nombre;
        EXPECT_TRUE(t.ExisteCotizacion) << c.nombre;
    }
}

TEST(ObtenerTopesCotizacion, EurosKeepCentsAndNoPartTimeMultiple) {
    EstadoCalculo estado;
    estado.fijaMoneda("E");
    TablaTopes t{};
    t[1] = {0, 600, 2652.4, 0, 4.37};
    t[12] = {0, 600, 2652.4, 0, 0};
    TopesCotizacion topes = ObtenerTopesCotizacion(estado, t, 30, "1", "");
    EXPECT_EQ(topes.BaseMinCC, "600,00");
    EXPECT_EQ(topes.BaseMaxCC, "2652,40");
    topes = ObtenerTopesCotizacion(estado, t, 30, "1", "3");
    // 3 hours x 4,37 x 30 days = 393,30, kept to the cent; the multiple of 3000 applies in pesetas
    // only.
    EXPECT_EQ(topes.BaseMinCC, "393,30");
}

TEST(ObtenerTopesCotizacion, NoRateRowGivesZeroLimitsWhateverCameBefore) {
    EstadoCalculo estado;
    estado.fijaMoneda("P");
    // A first call with real limits, so that any value left over from it would show up in the
    // calls below.
    ASSERT_EQ(ObtenerTopesCotizacion(estado, tablaPesetas(), 30, "5", "").BaseMaxCC, "450000");
    // Both ways are tried because the training contract takes its own path to the limits, and that
    // path must give blanks as well.
    for (const bool contrato : {false, true}) {
        estado.ContratoEspecialCalculo = contrato;
        const TopesCotizacion t = ObtenerTopesCotizacion(estado, std::nullopt, 30, "5", "4");
        EXPECT_FALSE(t.ExisteCotizacion);
        EXPECT_EQ(QStringList({t.BaseMinCC, t.BaseMaxCC, t.BaseMinATEP, t.BaseMaxATEP}),
                  QStringList({"", "", "", ""}));
    }
}

TEST(ObtenerTopesCotizacion, ATariffGroupBeyondTheTableRaises) {
    EstadoCalculo estado;
    estado.fijaMoneda("P");
    EXPECT_RAISES(ObtenerTopesCotizacion(estado, tablaPesetas(), 30, "14", ""), 9);
    // The group is checked even when there is no rate row, so a bad group raises instead of giving
    // zero limits.
    EXPECT_RAISES(ObtenerTopesCotizacion(estado, std::nullopt, 30, "-1", ""), 9);
    // Row 13 is the last of the table, so this is the highest group that still has a row.
    EXPECT_RAISES(ObtenerTopesCotizacion(estado, tablaPesetas(), 30, "13", ""), 0);
}

TEST(ObtenerTopesCotizacion, ReadsTheFirstRowOfTheRateTableOfTheCurrency) {
    datos_calculo::Empresa empresa;
    // Group 2 is row 2: fields 5 to 8; the professional limits are row 12: fields 45 to 48.
    auto base = testkit::buildTables(
        empresa.carpeta.dataFolder(), "NOM00A02.MDB", schema::DatabaseKind::YearReference,
        {{"CotizacionEuros",
          {datos_calculo::fila(
              {{0, "001"}, {5, "700,50"}, {6, "2800"}, {8, "4,5"}, {45, "600"}, {46, "2652,4"}})}},
         {"Cotizacion", {}}});
    store::Sesion& s = empresa.sesion;
    // Both currency tables are put in place, so the result depends on the currency of the state
    // and not on which table is there. Position p of row r is field 4 x r - 4 + p: the hourly
    // limit of group 2 is field 8.
    s.MiT[ranuras::CotizacionEuros] = base->OpenRecordset("CotizacionEuros", dao::dbOpenTable);
    s.MiT[ranuras::Cotizacion] = base->OpenRecordset("Cotizacion", dao::dbOpenTable);

    EstadoCalculo euros;
    euros.fijaMoneda("E");
    TopesCotizacion t = ObtenerTopesCotizacion(s, euros, 30, "2", "");
    EXPECT_TRUE(t.ExisteCotizacion);
    EXPECT_EQ(QStringList({t.BaseMinCC, t.BaseMaxCC, t.BaseMinATEP, t.BaseMaxATEP}),
              QStringList({"700,50", "2800,00", "600,00", "2652,40"}));
    // 2 hours x 4,5 x 30 days = 270,00.
    EXPECT_EQ(ObtenerTopesCotizacion(s, euros, 30, "2", "2").BaseMinCC, "270,00");

    // The peseta table has no row: no limits, not those of the call before.
    EstadoCalculo pesetas;
    pesetas.fijaMoneda("P");
    t = ObtenerTopesCotizacion(s, pesetas, 30, "2", "");
    EXPECT_FALSE(t.ExisteCotizacion);
    EXPECT_EQ(QStringList({t.BaseMinCC, t.BaseMaxCC, t.BaseMinATEP, t.BaseMaxATEP}),
              QStringList({"", "", "", ""}));
}

} // namespace
