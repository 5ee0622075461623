// The listing build, as the contribution-bases listing runs it: rows joined per worker and month, the
// names, the totals of every group, the currencies, and what never stops or spoils a listing.
#include "entorno_listados.h"

#include "listings/listados/genera_listado.h"

namespace relavo::prueba {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class Bases : public EntornoListados {};

// Ana: a normal payslip of March with its common line and its structural overtime, the arrears of March and
// the normal payslip of April; Luis: March, common contingencies only and the accident base under heading
// 126; Eva: March in pesetas, 16639 pesetas being 100,00 euros.
const std::vector<Linea> kLineas = {
    {"1 ", "03", "00001", "127", "30", "00", "1000"},
    {"1 ", "03", "00001", "127", "5", "10", "50", "E", "02"},
    {"30", "03", "00001", "127", "30", "00", "100"},
    {"1 ", "04", "00001", "127", "30", "00", "1000"},
    {"1 ", "03", "00002", "127", "30", "01", "800"},
    {"1 ", "03", "00002", "126", "30", "02", "800", "E", "02"},
    {"1 ", "03", "00003", "127", "30", "00", "16639", "P"},
};

TEST_F(Bases, RowsAndTotalsOfEveryGroupingAndOrder) {
    // The history is stored once and listed three times, so each run must also replace the rows
    // that the run before left in the work table.
    historia(kLineas);
    // Ana's March row joins 1000 and 100 into 1100,00 and 30 + 30 into 60 days; the 5 days of her
    // overtime line are not counted and its 50 has a column of its own. Line code "00" fills the
    // first two amounts and "01" the first alone. Luis's line under heading 126 goes to the third
    // amount without doubling his 30 days.
    const struct {
        // With sections outermost, a centre is totalled inside each section: TALLER appears twice,
        // with 2100 for MONTAJE and 800 for PINTURA, where the order by centres gives one total of
        // 2900. Eva's blank section then sorts first. The general total is 3000 in the three
        // layouts.
        bool porSecciones;
        bool porMes;
        std::vector<QString> filas;
    } casos[] = {
        {false,
         false,
         {"00001|GARCIA LOPEZ ANA|03|Normal|60|1100,00|1100,00||50,00", "00001||04|Normal|30|1000,00|1000,00",
          "", "|Total Trabajador||||2100|2100||50", "|Total Sección MONTAJE||||2100|2100||50",
          "00002|PEREZ RUIZ LUIS|03|Normal|30|800,00||800,00", "", "|Total Trabajador||||800||800",
          "|Total Sección PINTURA||||800||800", "|Total Centro TALLER||||2900|2100|800|50",
          "00003|SANZ MORA EVA|03|Normal|30|100,00|100,00", "", "|Total Trabajador||||100|100",
          "|Total Sección Sin Sección||||100|100", "|Total Centro OFICINA||||100|100",
          "|Total General||||3000|2200|800|50"}},
        // A month that goes on into the next section or centre is totalled before the group it ends.
        {false,
         true,
         {"03|00001|GARCIA LOPEZ ANA|Normal|60|1100,00|1100,00||50,00", "", "||Total Mes|||1100|1100||50",
          "04|00001||Normal|30|1000,00|1000,00", "", "||Total Mes|||1000|1000",
          "||Total Sección MONTAJE|||2100|2100||50", "03|00002|PEREZ RUIZ LUIS|Normal|30|800,00||800,00", "",
          "||Total Mes|||800||800", "||Total Sección PINTURA|||800||800",
          "||Total Centro TALLER|||2900|2100|800|50", "03|00003|SANZ MORA EVA|Normal|30|100,00|100,00", "",
          "||Total Mes|||100|100", "||Total Sección Sin Sección|||100|100",
          "||Total Centro OFICINA|||100|100", "||Total General|||3000|2200|800|50"}},
        {true,
         false,
         {"00003|SANZ MORA EVA|03|Normal|30|100,00|100,00", "", "|Total Trabajador||||100|100",
          "|Total Centro OFICINA||||100|100", "|Total Sección Sin Sección||||100|100",
          "00001|GARCIA LOPEZ ANA|03|Normal|60|1100,00|1100,00||50,00", "00001||04|Normal|30|1000,00|1000,00",
          "", "|Total Trabajador||||2100|2100||50", "|Total Centro TALLER||||2100|2100||50",
          "|Total Sección MONTAJE||||2100|2100||50", "00002|PEREZ RUIZ LUIS|03|Normal|30|800,00||800,00", "",
          "|Total Trabajador||||800||800", "|Total Centro TALLER||||800||800",
          "|Total Sección PINTURA||||800||800", "|Total General||||3000|2200|800|50"}},
    };
    for (const auto& c : casos) {
        SeleccionListado s = todo();
        // The joint subtype is what brings the arrears lines (type "30") into the same row as the
        // normal ones.
        s.subtipo = SubtipoNomina::Conjunta;
        s.porSecciones = c.porSecciones;
        s.porMes = c.porMes;
        EXPECT_EQ(lista(ListadoBasesSS(), s), c.filas) << c.porSecciones << c.porMes;
        EXPECT_TRUE(avisos.avisos.isEmpty()) << avisos.avisos.join(u'|').toStdString();
    }
}

// The company's currency decides the result and the line's own flag decides whether to convert, at
// 166,386 pesetas to the euro. Amounts in pesetas are shown without decimals and amounts in euros
// with two, even when nothing is converted, as in 12,5 giving 12,50.
TEST_F(Bases, ALineTakesTheCompanysCurrency) {
    const struct {
        const char* empresa;
        const char* linea;
        const char* base;
        const char* celda;
    } casos[] = {
        {"P", "E", "100", "16639"},    // 16638,6 pesetas
        {"E", "P", "16639", "100,00"}, // 100,0024 euros
        {"E", "E", "12,5", "12,50"},
        {"P", "P", "12000", "12000"},
    };
    for (const auto& c : casos) {
        moneda(c.empresa);
        historia({{"1 ", "03", "00001", "127", "30", "01", c.base, c.linea}});
        EXPECT_EQ(lista(ListadoBasesSS(), todo()).front(),
                  QString("00001|GARCIA LOPEZ ANA|03|Normal|30|") + c.celda)
            << c.empresa << c.linea;
    }
}

TEST_F(Bases, WideAmountsAndLongNamesAreKeptWhole) {
    trabajadores(
        {testkit::rowWith(
            {{1, "ECHEVARRIA GOICOECHE"}, {2, "ARRIZABALAGA URRUTIA"}, {3, "MARIA ASUNCION"}, {0, "00001"}})},
        {testkit::rowWith({{0, "00001"}, {1, "001"}, {49, "001"}, {50, "TALLER"}})});
    historia({{"1 ", "03", "00001", "127", "30", "01", "999999,99"},
              {"1 ", "04", "00001", "127", "30", "01", "999999,99"},
              {"1 ", "05", "00001", "127", "30", "01", "999999,99"}});
    const std::vector<QString> filas = lista(ListadoBasesSS(), todo());
    // Three month rows, a separator and the totals of worker, section, centre and listing make 8,
    // which puts the worker's total at index 4 and the general one at index 7.
    ASSERT_EQ(filas.size(), 8U);
    EXPECT_EQ(filas[0], "00001|ECHEVARRIA GOICOECHE ARRIZABALAGA URRUTIA MARIA ASUNC|03|Normal|30|999999,99");
    // Single precision would give 3000000 and nine characters "00000,00".
    EXPECT_EQ(filas[4], "|Total Trabajador||||2999999,97");
    EXPECT_EQ(filas[7], "|Total General||||2999999,97");
}

TEST_F(Bases, ALeftOverSavedQueryDoesNotStopTheListing) {
    historia({{"1 ", "03", "00001", "127", "30", "01", "800"}});
    const auto base = dao::DBEngine::OpenDatabase(sesion().RutaDatos + "NOM00001.MDB");
    // The leftover query has the name of the listing's source but selects the workers. If the
    // listing failed on the existing name, or reused the query as it is, the row expected below
    // would not come out.
    base->CreateQueryDef(QStringLiteral("CHistoricoTC"), QStringLiteral("SELECT * FROM TrabajadoresFijo"));
    EXPECT_EQ(lista(ListadoBasesSS(), todo()).front(), "00001|GARCIA LOPEZ ANA|03|Normal|30|800,00");
    EXPECT_THROW(base->QueryDefs()(QStringLiteral("CHistoricoTC")), rt::Error)
        << "the listing drops its query";
}

// An empty result and a missing currency treat the previous listing differently. With nothing to
// list, the old rows are cleared and SinRegistros is reported; with a currency flag that is
// neither "E" nor "P", the build stops before it touches the table.
TEST_F(Bases, NothingToListOrNoCurrencySaysSo) {
    historia({{"1 ", "03", "00001", "127", "30", "01", "800"}});
    lista(ListadoBasesSS(), todo());
    SeleccionListado abril = todo();
    abril.mesDesde = "04";
    EXPECT_EQ(lista(ListadoBasesSS(), abril), std::vector<QString>());
    EXPECT_EQ(avisos.avisos, QStringList{SinRegistros});

    lista(ListadoBasesSS(), todo());
    // The notices pile up across runs, so SinRegistros is removed here to leave the comparison
    // below with the currency notice alone.
    avisos.avisos.clear();
    moneda("X");
    // One worker with one month gives a row, a separator and four totals: the 6 rows of the
    // listing made before the flag was changed.
    EXPECT_EQ(lista(ListadoBasesSS(), todo()).size(), 6U) << "the last listing stays";
    EXPECT_EQ(avisos.avisos,
              QStringList{"La empresa 00001 no tiene indicada su moneda (pesetas o euros) en sus datos "
                          "de nómina: no se puede calcular los importes del listado."});
}

TEST_F(Bases, TheGridShowsTheColumnsOfTheGrouping) {
    const std::vector<rt::Variant> porMes = ColumnasRejilla(ListadoBasesSS(), true);
    // One count, three values for each of the 10 columns, then the title and a flag: 1 + 30 + 2 =
    // 33. The title is therefore at index 31 and the flag at 32.
    ASSERT_EQ(porMes.size(), 33U);
    EXPECT_EQ(porMes[0].toString(), "10");
    QStringList primeras;
    // Indexes 1 to 12 cover the first four columns. Grouping by month puts Mes ahead of the
    // worker's number and name.
    for (int i = 1; i <= 12; ++i) primeras << porMes[std::size_t(i)].toString();
    EXPECT_EQ(primeras, (QStringList{"Mes", "1", "400", "NºTrabajador", "1", "550", "Nombre Trabajador", "0",
                                     "2500", "Tipo", "0", "700"}));
    EXPECT_EQ(porMes[31].toString(), "Listado de Bases de Seguridad Social(Mes)");
    EXPECT_FALSE(porMes[32].toBool());
}

} // namespace
} // namespace relavo::prueba
