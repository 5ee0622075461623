// The sick-leave, income-tax and cost listings over the listing build: what each puts into its rows.
#include "entorno_listados.h"

#include "store/schema/campos.h"

namespace relavo::prueba {
namespace {

namespace H = campos::Historico;

class Listados : public EntornoListados {
protected:
    // A payslip of situation 001 with the amounts given by field.
    static testkit::Row nomina(const char* tipo, const char* mes, const char* trabajador,
                               std::map<int, rt::Variant> importes, const char* moneda = "E") {
        // insert does not replace keys already in the map, so these identifying fields are added
        // around the amounts and a test could override one by passing it.
        importes.insert({{H::campo0, tipo},
                         {H::campo1, mes},
                         {H::campo2, trabajador},
                         {H::campo3, "001"},
                         {H::campo29, moneda}});
        return testkit::rowWith(importes);
    }
};

TEST_F(Listados, SickLeaveDaysAndCompensationsByKey) {
    historia({
        // Ana: February's sickness counts its 28 compensated days, March's the line's 30.
        {"1 ", "02", "00001", "126", "30", "02", "900", "E", "01", "28", "01", "500"},
        {"1 ", "03", "00001", "126", "30", "02", "900", "E", "01", "28", "01", "500"},
        {"1 ", "03", "00001", "127", "30", "00", "900", "E", "02"},
        // Luis: in February a work accident takes the larger of its days, and a maternity reduction.
        {"1 ", "02", "00002", "126", "30", "02", "900", "E", "01", "28", "03", "300"},
        {"1 ", "02", "00002", "126", "10", "02", "900", "E", "02", "20", "02", "50"},
        // Eva has no sick leave: her row shows none.
        {"1 ", "03", "00003", "127", "30", "00", "900"},
    });
    // The totals add up money but not days: Ana's 500 + 500 gives 1000 while the day cells stay
    // empty. Eva has no amounts, so after the trailing cells are cut her totals are just their
    // labels.
    EXPECT_EQ(lista(ListadoIT(), todo()), (std::vector<QString>{
                                              "00001|ANA GARCIA LOPEZ|02|Normal|28|500,00",
                                              "00001||03|Normal|30|500,00",
                                              "",
                                              "|Total Trabajador||||1000",
                                              "|Total Sección MONTAJE||||1000",
                                              "00002|LUIS PEREZ RUIZ|02|Normal|||30|300,00|20|50,00",
                                              "",
                                              "|Total Trabajador||||||300||50",
                                              "|Total Sección PINTURA||||||300||50",
                                              "|Total Centro TALLER||||1000||300||50",
                                              "00003|EVA SANZ MORA|03|Normal",
                                              "",
                                              "|Total Trabajador",
                                              "|Total Sección Sin Sección",
                                              "|Total Centro OFICINA",
                                              "|Total General||||1000||300||50",
                                          }));
    // Grouping by month moves the month to the front and also changes the name, which now starts
    // with the surnames instead of the given name.
    SeleccionListado porMes = todo();
    porMes.porMes = true;
    EXPECT_EQ(lista(ListadoIT(), porMes).front(), "02|00001|GARCIA LOPEZ ANA|Normal|28|500,00");
}

// This listing reads the payslips, so the history is stored without contribution lines. The last
// amount is Campo23 less Campo7 and Campo9: 1050 - 1000 - 12,5 = 37,50. Luis's payslip is in
// pesetas: 166386 becomes 1000 and 16639 becomes 100 euros. Amounts that a payslip lacks are shown
// as 0.
TEST_F(Listados, IncomeTaxRowPerPayslip) {
    historia({}, {nomina("1 ", "03", "00001",
                         {{H::campo7, "1000"},
                          {H::campo8, "120"},
                          {H::campo9, "12,5"},
                          {H::campo10, "1,25"},
                          {H::campo11, "0"},
                          {H::campo23, "1050"}}),
                  nomina("30", "03", "00001", {{H::campo7, "100"}, {H::campo8, "12"}, {H::campo23, "100"}}),
                  nomina("2 ", "06", "00001", {{H::campo7, "900"}, {H::campo8, "108"}, {H::campo23, "900"}}),
                  nomina("1 ", "03", "00002",
                         {{H::campo7, "166386"}, {H::campo8, "16639"}, {H::campo23, "166386"}}, "P")});
    SeleccionListado s = todo();
    s.subtipo = SubtipoNomina::Conjunta;
    // In this grouping Ana's normal and arrears payslips stay on two rows under one month total,
    // 1000 + 100 = 1100 and 120 + 12 = 132. Her June payslip of type "2 " is missing because paga
    // is still off.
    s.porMes = true;
    // Each payslip a row of its own: the amounts as plain numbers, then the gross pay less both incomes.
    EXPECT_EQ(lista(ListadoIRPF(), s), (std::vector<QString>{
                                           "03|00001|GARCIA LOPEZ ANA|Normal|1000|120|12,5|1,25|0|37,50",
                                           "03|00001||Atrasos|100|12|0|0|0|0,00",
                                           "",
                                           "||Total Mes||1100|132|12,5|1,25||37,5",
                                           "||Total Sección MONTAJE||1100|132|12,5|1,25||37,5",
                                           "03|00002|PEREZ RUIZ LUIS|Normal|1000|100|0|0|0|0,00",
                                           "",
                                           "||Total Mes||1000|100",
                                           "||Total Sección PINTURA||1000|100",
                                           "||Total Centro TALLER||2100|232|12,5|1,25||37,5",
                                           "||Total General||2100|232|12,5|1,25||37,5",
                                       }));
    s = todo();
    s.paga = true;
    EXPECT_EQ(lista(ListadoIRPF(), s).front(), "00001|ANA GARCIA LOPEZ|06|Normal|900|108|0|0|0|0,00");
}

// Costs combine two tables: the amounts come from the payslip and the compensations from the
// contribution lines with the same type, month and worker. The arrears line of 999 belongs to type
// "30", so it must not reach this row of type "1 ".
TEST_F(Listados, CostsTakeTheCompensationsOfTheContributionLines) {
    historia({{"1 ", "03", "00001", "126", "30", "02", "900", "E", "01", "10", "01", "200"},
              {"1 ", "03", "00001", "126", "30", "02", "900", "P", "02", "5", "03", "16639"},
              {"1 ", "03", "00001", "126", "30", "02", "900", "E", "03", "30", "02", "50"},
              // Another payslip's line is not this one's.
              {"30", "03", "00001", "126", "30", "02", "900", "E", "01", "10", "01", "999"}},
             {nomina("1 ", "03", "00001",
                     {{H::campo23, "1000"},
                      {H::campo8, "120"},
                      {H::campo10, "1"},
                      {H::campo11, "2"},
                      {H::campo21, "10"},
                      {H::campo24, "800"},
                      {H::campo22, "5"},
                      {H::campo17, "150"},
                      {H::campo18, "63,5"},
                      {H::campo19, "300"}})});
    const std::vector<QString> filas = lista(ListadoCostes(), todo());
    // One payslip row, a separator and four totals make 6 rows, so index 2 is the worker's total
    // and index 5 the general one.
    ASSERT_EQ(filas.size(), 6U);
    // The delegated payment: 200,00 euros and 16639 pesetas; the maternity reduction off the worker's
    // contributions; the three income-tax amounts together.
    EXPECT_EQ(
        filas[0],
        "00001|ANA GARCIA LOPEZ|03|Normal|1000,00|300,00|13,50|123,00|10,00|0,00|5,00|800,00|150,00|300,00");
    // Totals are plain numbers without padded decimals, and a total of zero is left blank, which
    // is why two separators stand between 10 and 5.
    EXPECT_EQ(filas[2], "|Total Trabajador|||1000|300|13,5|123|10||5|800|150|300");
    EXPECT_EQ(filas[5], "|Total General|||1000|300|13,5|123|10||5|800|150|300");
}

} // namespace
} // namespace relavo::prueba
