// The boxes of returns 110 and 111, in each layout, extracted from the form-190 payees, and the total with
// the payment part.
#include "taxforms/declaraciones/calculos_declaracion.h"

#include "../../core/tests/ventana_prueba.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/recordset.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace fiscarn::prueba {
namespace {

namespace man190 = campos::Man190;

// A month's cash amount, withholding, value in kind, payments on account made and passed on.
using Importes = std::array<const char*, 5>;

testkit::Row perceptor(const char* empresa, const char* nif, const char* clave,
                       const std::map<int, Importes>& meses, const char* anio = "2001") {
    std::map<int, rt::Variant> valores{{man190::campo0, empresa}, {man190::campo1, nif},
                                       {man190::campo2, anio},    {man190::campo3, clave},
                                       {man190::campo4, "01"},    {man190::campo5, "1"}};
    for (const auto& [mes, importes] : meses)
        for (int i = 0; i < 5; ++i)
            if (importes[i] && *importes[i]) valores[man190::campo7 + 6 * (mes - 1) + i] = importes[i];
    return testkit::rowWith(101, valores);
}

VentanaPrueba declaracion(const DisenoDeclaracion& diseno, const QString& empresa, const QString& periodo,
                          const QString& relleno = {}) {
    std::map<int, VentanaPrueba::Caja> cajas;
    for (int i = 1; i <= diseno.cajas; ++i) cajas[i] = {relleno};
    cajas[4].texto = empresa;
    cajas[5].texto = QStringLiteral("2001");
    cajas[6].texto = periodo;
    return VentanaPrueba(cajas, diseno.indices);
}

VentanaPrueba declaracion(const QString& empresa, const QString& periodo, const QString& relleno = {}) {
    return declaracion(Modelo110(), empresa, periodo, relleno);
}

// The tax-forms database in use is 2001's.
class Calculos : public ::testing::Test {
protected:
    Calculos() {
        estado.sesion.AnioTrabajo = QStringLiteral("01");
        estado.sesion.RutaDatos = carpeta.dataFolder();
        estado.sesion.MiT[ranuras::Man190] = testkit::buildTable(
            carpeta.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
            {"Man190",
             {perceptor("00001", "11111111H", "A", {{4, {"100000", "15000"}}, {7, {"2000", "300"}}}),
              perceptor("00001", "11111111H", "B",
                        {{5, {"50000", "12,50"}}, {6, {"", "", "3000", "450", "50"}}}),
              perceptor("00001", "22222222J", "A", {{4, {"-500"}}}),
              perceptor("00001", "33333333P", "J", {{4, {"3000", "450"}}}),
              perceptor("00001", "33333333P", "G", {{7, {"1000,5"}}}),
              perceptor("00001", "44444444A", "H", {{5, {"", "", "800", "80"}}}),
              perceptor("00001", "55555555K", "K", {{7, {"500", "100"}}}),
              perceptor("00001", "66666666Q", "L", {{4, {"9999", "999"}}, {3, {"5", "1"}}}),
              // March: image rights in cash and in kind, and in kind alone; economic activities; work in
              // kind.
              perceptor("00001", "88888888Y", "J", {{3, {"700", "70", "300", "30", "5"}}}),
              perceptor("00001", "99999999R", "J", {{3, {"", "", "200", "20"}}}),
              perceptor("00001", "44444444B", "H", {{3, {"400", "40"}}}),
              perceptor("00001", "11111111J", "B", {{3, {"", "", "600", "60"}}}),
              perceptor("00002", "77777777B", "A", {{4, {"7777", "777"}}})}});
    }

    testkit::TempProgramFolder carpeta;
    EstadoFiscarn estado;
};

// Each section adds up its keys once over the months of the period; key L and other companies go nowhere.
TEST_F(Calculos, TheSectionsAreTheSumsOfTheirKeysOverThePeriod) {
    const struct {
        const DisenoDeclaracion& diseno;
        const char* periodo;
        std::map<int, QString> cajas; // the others up to the section's last box empty
    } casos[] = {
        // A and B: two payees in cash (the negative one not counted, but taken off), one in kind.
        {Modelo110(),
         "2T",
         {{19, "2"},
          {20, "149500"},
          {21, "15013"},
          {22, "1"},
          {23, "3000"},
          {24, "500"},
          {25, "1"},
          {26, "3000"},
          {27, "450"},
          {34, "1"},
          {35, "800"},
          {36, "80"}}},
        {Modelo111(),
         "07",
         {{19, "1"},
          {20, "2000"},
          {21, "300"},
          {25, "1"},
          {26, "1001"},
          {37, "1"},
          {38, "500"},
          {39, "100"}}},
        {Modelo111(), "04", {{19, "1"}, {20, "99500"}, {21, "15000"}, {25, "1"}, {26, "3000"}, {27, "450"}}},
        {Modelo110(), "4T", {}},
        // The later layouts: work A to F, economic activities G to I, prizes K, image rights J with its cash
        // and kind in one row and only the payees in cash counted.
        {ModeloN110(),
         "3T",
         {{19, "1"},
          {20, "2000"},
          {21, "300"},
          {25, "1"},
          {26, "1001"},
          {31, "1"},
          {32, "500"},
          {33, "100"}}},
        {ModeloN111(),
         "03",
         {{22, "1"},
          {23, "600"},
          {24, "60"},
          {25, "1"},
          {26, "400"},
          {27, "40"},
          {37, "1"},
          {38, "1200"},
          {39, "125"}}},
        {ModeloN110(),
         "2T",
         {{19, "2"},
          {20, "149500"},
          {21, "15013"},
          {22, "1"},
          {23, "3000"},
          {24, "500"},
          {28, "1"},
          {29, "800"},
          {30, "80"},
          {37, "1"},
          {38, "3000"},
          {39, "450"}}},
    };
    for (const auto& c : casos) {
        VentanaPrueba v = declaracion(c.diseno, "00001", c.periodo, "typed");
        AlEntrar(estado, v, c.diseno);
        const int ultima = c.diseno.grupos.back().cajas[IngresosCuenta];
        for (int i = 19; i <= ultima; ++i)
            EXPECT_EQ(v.Text1(i), c.cajas.contains(i) ? c.cajas.at(i) : QString())
                << c.diseno.nombre << " " << c.periodo << " box " << i;
        for (int i = ultima + 1; i <= c.diseno.indices.ImporteI; ++i)
            EXPECT_EQ(v.Text1(i), "typed") << c.diseno.nombre << " box " << i << " is the calculation's";
    }
    // The euro layout's sections are typed.
    VentanaPrueba euros = declaracion(ModeloE110(), "00001", "3T", "typed");
    AlEntrar(estado, euros, ModeloE110());
    EXPECT_EQ(euros.textos(19, 43), QStringList(25, "typed"));
}

// A company without payees, or one after every company on file, empties the boxes.
TEST_F(Calculos, ACompanyWithoutPayeesHasEmptyBoxes) {
    for (const char* empresa : {"00000", "00003", "99999"}) {
        VentanaPrueba v = declaracion(empresa, "2T", "typed");
        AlEntrar(estado, v, Modelo110());
        EXPECT_EQ(v.textos(19, 42), QStringList(24, QString())) << empresa;
        EXPECT_EQ(estado.NumPerceptores, 0);
    }
}

// The mend: the payees of the database in use filled a return of any year. Each year's come from its own
// database, the year in use's for a blank year box; a year without one (or not of four digits) empties the
// boxes and says so.
TEST_F(Calculos, TheReturnsYearChoosesItsPayees) {
    testkit::buildTable(carpeta.dataFolder(), "TRIBEL00.MDB", schema::DatabaseKind::TaxForms,
                        {"Man190", {perceptor("00001", "12121212X", "A", {{5, {"4000", "600"}}}, "2000")}});
    const struct {
        const char* anio;
        Extraccion extraccion;
        QStringList cajas; // 19 to 21
    } casos[] = {
        {"2001", Extraccion::Extraida, {"2", "149500", "15013"}},
        {"", Extraccion::Extraida, {"2", "149500", "15013"}},
        {"2000", Extraccion::Extraida, {"1", "4000", "600"}},
        {"2002", Extraccion::SinBaseDelAnio, {"", "", ""}},
        {"01", Extraccion::SinBaseDelAnio, {"", "", ""}},
    };
    for (const auto& c : casos) {
        VentanaPrueba v = declaracion("00001", "2T", "typed");
        v.SetText1(5, c.anio);
        EXPECT_EQ(AlEntrar(estado, v, Modelo110()), c.extraccion) << c.anio;
        EXPECT_EQ(v.textos(19, 21), c.cajas) << c.anio;
        if (c.extraccion == Extraccion::SinBaseDelAnio) {
            EXPECT_EQ(v.textos(19, 42), QStringList(24, QString())) << c.anio;
        }
    }
}

// The mend: an empty or zero period summed month 0, which the payee rows have no fields for.
TEST_F(Calculos, APeriodOutsideTheYearExtractsNothing) {
    for (const auto& [diseno, periodo] :
         {std::pair{&Modelo110(), ""}, std::pair{&Modelo110(), "0T"}, std::pair{&Modelo110(), "5T"},
          std::pair{&Modelo111(), " "}, std::pair{&Modelo111(), "00"}, std::pair{&Modelo111(), "13"},
          std::pair{&ModeloN111(), "00"}, std::pair{&ModeloN111(), "0"}}) {
        VentanaPrueba v = declaracion(*diseno, "00001", periodo, "typed");
        AlEntrar(estado, v, *diseno);
        EXPECT_EQ(v.textos(19, 42), QStringList(24, "typed")) << diseno->nombre << " '" << periodo << "'";
    }
}

TEST(MesesDelPeriodo, QuartersAndMonths) {
    EXPECT_EQ(MesesDelPeriodo("Trimestral", "1T"), (std::pair{1, 3}));
    EXPECT_EQ(MesesDelPeriodo("Trimestral", "4T"), (std::pair{10, 12}));
    EXPECT_EQ(MesesDelPeriodo("Mensual", "12"), (std::pair{12, 12}));
    EXPECT_EQ(MesesDelPeriodo("Mensual", "1T"), (std::pair{1, 1}));
    EXPECT_EQ(MesesDelPeriodo("Anual", "01"), std::nullopt);
}

// The total adds the withholding boxes as typed, rounds once, and the payment part follows it.
TEST_F(Calculos, TheTotalAddsTheWithholdingsAndGivesThePaymentPart) {
    VentanaPrueba v = declaracion("00001", "1T");
    v.SetText1(21, "100,5");
    v.SetText1(24, "200");
    v.SetText1(20, "99999");
    EXPECT_EQ(CALCULOS(estado, v, Modelo110()), "301");
    EXPECT_EQ(v.Text1(43), "301");
    EXPECT_EQ(v.Text1(47), "301");
    EXPECT_EQ(v.Text1(44), "");

    v.SetText1(42, "-500");
    EXPECT_EQ(CALCULOS(estado, v, Modelo110()), "-200") << "-199,5 rounded away from zero";
    EXPECT_EQ(v.Text1(47), "");
    EXPECT_EQ(v.Text1(44), "X");
    v.SetText1(42, "-300,5");
    EXPECT_EQ(CALCULOS(estado, v, Modelo110()), "");
    EXPECT_EQ(v.Text1(44), "X");
}

// The later layouts: box 22 the sum, box 24 box 22 as written less box 23, the payment part from box 24; the
// euro layout writes two decimals.
TEST_F(Calculos, TheResultIsTheTotalLessWhatEarlierReturnsPaid) {
    const struct {
        const DisenoDeclaracion& diseno;
        const char* deducido;
        QStringList total; // boxes 40 to 45: total, deduction, result, amount paid in, cash and debit marks
        const char* negativa;
    } casos[] = {
        {ModeloN110(), "", {"301", "", "301", "301", "", ""}, ""},
        {ModeloN111(), "50,4", {"301", "50,4", "251", "251", "", ""}, ""},
        {ModeloE110(), "50", {"300,75", "50", "250,75", "250,75", "", ""}, ""},
        {ModeloN110(), "301", {"301", "301", "", "", "", ""}, "X"},
        {ModeloE110(), "400", {"300,75", "400", "-99,25", "", "", ""}, "X"},
    };
    for (const auto& c : casos) {
        VentanaPrueba v = declaracion(c.diseno, "00001", "1T");
        v.SetText1(21, "100,5");
        v.SetText1(24, "200,25");
        v.SetText1(20, "99999");
        v.SetText1(41, c.deducido);
        EXPECT_EQ(CALCULOS(estado, v, c.diseno), c.total[2]) << c.diseno.nombre << " " << c.deducido;
        EXPECT_EQ(v.textos(40, 45), c.total) << c.diseno.nombre << " " << c.deducido;
        EXPECT_EQ(v.Text1(54), c.negativa) << c.diseno.nombre << " " << c.deducido;
    }
}

} // namespace
} // namespace fiscarn::prueba
