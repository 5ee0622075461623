// The transfer over small histories written by hand: how payslips group into payee rows, the family data of
// row A, and an error that stops a company half-way.
#include "taxforms/retenz/traspaso/perceptores_empresa.h"
#include "taxforms/retenz/traspaso/traspaso_man190.h"

#include "store/schema/campos.h"
#include "testkit/raised_error.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"

#include <gtest/gtest.h>
#include <optional>

namespace retenz {
namespace {

namespace H = campos::Historico;
namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
using schema::DatabaseKind;
using testkit::Rows;
using testkit::rowWith;

// A payslip of 2002 as the payroll run stores it; the imputation month is the payslip's own unless given.
struct Nomina {
    QString anio = "02"; // the company-year file it is kept in
    QString tipo = "1";
    QString mes = "01";
    QString trabajador = "00001";
    QString situacion = "001";
    std::optional<QString> letra = "G";
    QString nif = "11111111H";
    QString dinerario = "100";
    QString bruto = {}; // the monetary amount when empty
    QString retencion = {};
    QString cotizacion = {};
    QString imputacion = {};
    QString anioImputacion = "2002";
};

testkit::Row fila(const Nomina& n) {
    std::map<int, rt::Variant> campos = {
        {H::campo0, n.tipo},
        {H::campo1, n.mes},
        {H::campo2, n.trabajador},
        {H::campo3, n.situacion},
        {H::campo4, "1"},
        {H::campo5, n.nif},
        {H::campo7, n.dinerario},
        {H::campo8, n.retencion},
        {H::campo9, "0"},
        {H::campo13, n.anioImputacion},
        {H::campo14, n.imputacion.isEmpty() ? n.mes : n.imputacion},
        {H::campo18, n.cotizacion},
        {H::campo23, n.bruto.isEmpty() ? n.dinerario : n.bruto},
    };
    if (n.letra) campos[H::campo6] = *n.letra;
    return rowWith(campos);
}

testkit::Row trabajador(const QString& codigo, const QString& apellido) {
    return rowWith({{F::campo0, codigo}, {F::campo1, apellido}, {F::campo3, "ANA"}, {F::campo17, "28001"}});
}

testkit::Row situacion(const QString& codigo, const QString& numero = "001",
                       std::optional<rt::Date> baja = {}) {
    std::map<int, rt::Variant> campos = {{V::campo0, codigo}, {V::campo1, numero}};
    if (baja) campos[V::campo6] = *baja;
    return rowWith(campos);
}

class Traspaso : public ::testing::Test {
protected:
    Traspaso() { testkit::buildTables(datos, "TRIBEL02.MDB", DatabaseKind::TaxForms, {{"Man190", {}}}); }

    void empresa(const QString& codigo, const Rows& fijos, const Rows& situaciones,
                 const std::vector<Nomina>& nominas) {
        testkit::buildTables(datos, "NOM" + codigo + ".MDB", DatabaseKind::Company,
                             {{"TrabajadoresFijo", fijos}, {"TrabajadoresVar", situaciones}});
        std::map<QString, Rows> porAnio;
        for (const Nomina& n : nominas) porAnio[n.anio].push_back(fila(n));
        for (const auto& [anio, filas] : porAnio)
            testkit::buildTables(datos, "N" + codigo + anio + ".MDB", DatabaseKind::CompanyYear,
                                 {{"Historico", filas}});
    }

    ResultadoTraspaso traspasa(int desde = 1, int hasta = 1) {
        return TraspasaEmpresas({datos, "02"}, desde, hasta);
    }

    // Every payee row in key order, all its fields.
    std::vector<QStringList> perceptores() {
        const auto tabla = dao::DBEngine::OpenDatabase(datos + "TRIBEL02.MDB")->OpenRecordset("Man190");
        tabla->setIndex("Icampo0_1_2_3_4_5");
        return testkit::rowsOf(*tabla, 101);
    }

    // Each row as its key (company aside) and the amounts it holds other than 0: "A 00 1 11111111H:
    // campo7=100".
    QStringList resumen() {
        QStringList lineas;
        for (const QStringList& f : perceptores()) {
            QString linea = QStringList{f[3], f[4], f[5], f[1]}.join(' ') + ':';
            for (int campo = 7; campo <= 78; ++campo)
                if (!f[campo].isEmpty() && f[campo] != "0")
                    linea += QStringLiteral(" campo%1=%2").arg(campo).arg(f[campo]);
            lineas << linea;
        }
        return lineas;
    }

    testkit::TempProgramFolder carpeta;
    QString datos = carpeta.dataFolder();
};

struct Caso {
    const char* nombre;
    std::vector<Nomina> nominas;
    QStringList filas;
    QStringList omitidos = {};
    Rows fijos = {trabajador("00001", "PEREZ"), trabajador("00002", "GOMEZ")};
    Rows situaciones = {situacion("00001"), situacion("00002")};
};

TEST_F(Traspaso, ThePayslipsGroupIntoPayeeRows) {
    const rt::Date dic2001 = rt::DateSerial(2001, 12, 31), ene2002 = rt::DateSerial(2002, 1, 15);
    const std::vector<Caso> casos = {
        // The mend: a payslip without a contract letter counted in every group of its worker as well.
        {"a payslip without a contract letter counts once, under an empty type of relation",
         {{.mes = "01"},
          {.mes = "02", .letra = "I", .dinerario = "200"},
          {.mes = "03", .letra = {}, .dinerario = "50"}},
         {"A 00  11111111H: campo19=50", "A 00 1 11111111H: campo7=100", "A 00 2 11111111H: campo13=200"}},
        // The mend: the later worker's rows replaced the earlier one's.
        {"two worker codes of one NIF and type of relation add into one row",
         {{.trabajador = "00001", .dinerario = "100"}, {.trabajador = "00002", .dinerario = "30"}},
         {"A 00 1 11111111H: campo7=130"}},
        // The mend: amounts were read up to their comma, so that a euro company lost its cents.
        {"amounts keep their cents",
         {{.mes = "01", .dinerario = "1234,56", .retencion = "185,18", .cotizacion = "78,4"},
          {.tipo = "2", .mes = "01", .dinerario = "0,44", .retencion = "0,07"},
          {.mes = "02", .dinerario = "10,01"}},
         {"A 00 1 11111111H: campo7=1235 campo8=185,25 campo12=78,4 campo13=10,01"}},
        {"a gross unlike monetary plus in kind gives row L with the difference, negative when smaller",
         {{.mes = "01", .dinerario = "100", .bruto = "150,5"},
          {.mes = "02", .dinerario = "100", .bruto = "90"}},
         {"A 00 1 11111111H: campo7=100 campo13=100", "L 01 1 11111111H: campo7=50,5 campo13=-10"}},
        {"a situation that left on or before 1 January is left out",
         {{.mes = "01", .situacion = "001"},
          {.mes = "01", .situacion = "002", .dinerario = "7"},
          {.mes = "02", .situacion = "003", .dinerario = "9"}},
         {"A 00 1 11111111H: campo7=7 campo13=9"},
         {},
         {trabajador("00001", "PEREZ")},
         {situacion("00001", "001", dic2001), situacion("00001", "002", ene2002), situacion("00001", "003")}},
        {"a NIF longer than 11 keeps its last 11",
         {{.nif = "ES0012345678Z"}},
         {"A 00 1 0012345678Z: campo7=100"}},
        {"the complementary payslips, and the earlier years' payslips other than arrears, are left out",
         {{.tipo = "4", .dinerario = "1"}, {.anio = "01", .tipo = "1", .dinerario = "2"}, {.dinerario = "3"}},
         {"A 00 1 11111111H: campo7=3"}},
        // The mend: the working year's pass deleted the rows of the earlier years' passes.
        {"the arrears kept in the two earlier years add into the working year's rows",
         {{.anio = "00", .tipo = "31", .mes = "12", .dinerario = "5", .imputacion = "01"},
          {.anio = "01", .tipo = "51", .mes = "12", .dinerario = "20", .bruto = "21", .imputacion = "02"},
          {.anio = "01",
           .tipo = "31",
           .mes = "12",
           .dinerario = "4",
           .imputacion = "01",
           .anioImputacion = "2001"},
          {.mes = "01", .dinerario = "100"}},
         {"A 00 1 11111111H: campo7=105 campo13=20", "L 01 1 11111111H: campo13=1"}},
        // The mend: both vanished without a word.
        {"a worker without an employee record and a payslip of imputation month 0 are told",
         {{.mes = "01", .dinerario = "8"}, {.mes = "02", .imputacion = "0"}, {.trabajador = "00009"}},
         {"A 00 1 11111111H: campo7=8"},
         {"Empresa 00001, trabajador 00009: no tiene ficha de trabajador; sus nóminas no se han traspasado.",
          "Empresa 00001, trabajador 00001: 1 nómina con el mes de imputación 0 no se ha traspasado."},
         {trabajador("00001", "PEREZ")},
         {situacion("00001"), situacion("00009")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        testkit::TempProgramFolder otra;
        datos = otra.dataFolder();
        testkit::buildTables(datos, "TRIBEL02.MDB", DatabaseKind::TaxForms, {{"Man190", {}}});
        empresa("00001", caso.fijos, caso.situaciones, caso.nominas);
        EXPECT_EQ(traspasa().omitidos, caso.omitidos);
        EXPECT_EQ(resumen(), caso.filas);
    }
}

TEST_F(Traspaso, RowAHoldsThePayeesPersonalAndFamilyData) {
    testkit::Row ficha = rowWith({{F::campo0, "00001"},
                                  {F::campo1, "PEREZ"},
                                  {F::campo2, "GIL"},
                                  {F::campo3, "ANA"},
                                  {F::campo17, "45002"},
                                  {F::campo19, rt::DateSerial(1970, 5, 1)},
                                  {F::campo22, "2"},
                                  {F::campo23, "22222222J"},
                                  {F::campo24, "1"},
                                  {F::campo76, "10"},
                                  {F::campo77, "999"},
                                  {F::campo79, "4,5"}});
    // Descendants: aged 1, 7, 22 (counted whole), 32 with disability 1, 27 without, 25 with disability 2.
    const std::vector<std::tuple<const char*, const char*, const char*>> hijos = {
        {"2001", "", "0"}, {"1995", "", "0"}, {"1980", "S", "0"},
        {"1970", "", "1"}, {"1975", "", "0"}, {"1977", "", "2"}};
    for (std::size_t i = 0; i < hijos.size(); ++i) {
        ficha[F::campo25 + 3 * i] = std::get<0>(hijos[i]);
        ficha[F::campo26 + 3 * i] = std::get<1>(hijos[i]);
        ficha[F::campo27 + 3 * i] = std::get<2>(hijos[i]);
    }
    // Ascendants: living together "1" with disability 2, and "2".
    ficha[F::campo55] = "1";
    ficha[F::campo56] = "2";
    ficha[F::campo57] = "2";
    empresa("00001", {ficha}, {situacion("00001")},
            {{.letra = "R", .cotizacion = "78,4"}, {.mes = "02", .letra = "R", .cotizacion = "21,5"}});
    traspasa();
    const QStringList f = perceptores().at(0);
    EXPECT_EQ(f.mid(0, 7), (QStringList{"00001", "11111111H", "2002", "A", "00", "3", "PEREZ GIL, ANA"}));
    // A month with payslips holds its six amounts, zeros included; a month without any, empty texts.
    EXPECT_EQ(f.mid(7, 18), (QStringList{"100", "0", "0", "0", "0", "78,4", "100", "0", "0", "0", "0", "21,5",
                                         "", "", "", "", "", ""}));
    // The deductible expenses (campo93) are the year's social security in whole units, as the payee window
    // writes them, not the employee record's figure.
    EXPECT_EQ(f.mid(79, 22), (QStringList{"", "45", "", "1970", "1", "2", "22222222J",
                                          // under 3, 3 to 16, 16 to 25, disability 1, disability 2, total
                                          "1", "1", "1", "1", "1", "5", "10", "100", "", "4,5",
                                          // whole, ascendants, whole, disability 1, disability 2
                                          "1", "2", "1", "0", "1"}));
    // A worker without descendants: the counts stay empty, the total and the ascendants read 0.
    testkit::TempProgramFolder otra;
    datos = otra.dataFolder();
    testkit::buildTables(datos, "TRIBEL02.MDB", DatabaseKind::TaxForms, {{"Man190", {}}});
    empresa("00001", {trabajador("00001", "PEREZ")}, {situacion("00001")}, {{}});
    traspasa();
    EXPECT_EQ(perceptores().at(0).mid(82, 19), (QStringList{"", "", "", "", "", "", "", "", "", "0", "", "",
                                                            "", "", "0", "0", "0", "0", "0"}));
}

// The mend: the year went through its last two digits and back, so that 1929 came back as 2029.
TEST_F(Traspaso, RowAKeepsTheYearOfTheBirthDate) {
    const std::vector<std::pair<int, const char*>> nacidos = {
        {1929, "1A"}, {1930, "2B"}, {1931, "3C"}, {2001, "4D"}};
    Rows fijos, situaciones;
    std::vector<Nomina> nominas;
    for (const auto& [anio, nif] : nacidos) {
        const QString codigo = QStringLiteral("%1").arg(anio - 1928, 5, 10, QChar(u'0'));
        fijos.push_back(
            rowWith({{F::campo0, codigo}, {F::campo1, "PEREZ"}, {F::campo19, rt::DateSerial(anio, 6, 30)}}));
        situaciones.push_back(situacion(codigo));
        nominas.push_back({.trabajador = codigo, .nif = nif});
    }
    empresa("00001", fijos, situaciones, nominas);
    traspasa();
    QStringList anios;
    for (const QStringList& f : perceptores()) anios << f[82];
    EXPECT_EQ(anios, (QStringList{"1929", "1930", "1931", "2001"}));
}

// The mend: an error after the company's rows were deleted left it with part of its rows, or none.
TEST_F(Traspaso, AnErrorLeavesTheCompanysRowsAsTheyWereAndNamesTheWorker) {
    empresa("00001", {trabajador("00001", "PEREZ")}, {situacion("00001")}, {{.dinerario = "1"}});
    empresa("00002", {trabajador("00001", "PEREZ"), trabajador("00002", "GOMEZ")},
            {situacion("00001"), situacion("00002")},
            {{.trabajador = "00001", .nif = "1A"}, {.trabajador = "00002", .nif = "2B"}});
    traspasa(1, 2);
    const std::vector<QStringList> antes = perceptores();
    ASSERT_EQ(antes.size(), 3u);

    // Company 1 gets new amounts; company 2's second worker now has a spouse NIF too long for its field.
    empresa("00001", {trabajador("00001", "PEREZ")}, {situacion("00001")}, {{.dinerario = "2"}});
    auto fijos = dao::DBEngine::OpenDatabase(datos + "NOM00002.MDB")->OpenRecordset("TrabajadoresFijo");
    fijos->setIndex("ICampo0");
    fijos->Seek("=", "00002");
    fijos->Edit();
    fijos->setValue(F::campo23, "1234567890123");
    fijos->Update();
    fijos->Close();
    const ResultadoTraspaso r = traspasa(1, 3);
    EXPECT_EQ(r.traspasadas, QStringList{"00001"});
    EXPECT_EQ(r.perceptores, 1);
    EXPECT_EQ(r.empresaError, "00002");
    ASSERT_TRUE(r.error) << "the transfer reported success";
    EXPECT_EQ(r.error->number(), 3163);
    EXPECT_EQ(r.error->description(), "Empresa 00002, trabajador 00002: el NIF del cónyuge (campo85), "
                                      "\"1234567890123\", tiene 13 caracteres y el Modelo 190 admite 12.");
    std::vector<QStringList> despues = perceptores();
    ASSERT_EQ(despues.size(), 3u);
    EXPECT_EQ(despues[0][7], "2") << "the company before the error stays transferred";
    EXPECT_EQ(std::vector(despues.begin() + 1, despues.end()), std::vector(antes.begin() + 1, antes.end()));
}

TEST_F(Traspaso, ACompanyWithoutHistoryForTheYearKeepsItsRows) {
    empresa("00001", {trabajador("00001", "PEREZ")}, {situacion("00001")}, {{}});
    traspasa();
    // Its only payslip now belongs to 2001: the company has no history imputed to 2002.
    empresa("00001", {trabajador("00001", "PEREZ")}, {situacion("00001")}, {{.anioImputacion = "2001"}});
    EXPECT_TRUE(traspasa(3, 1).traspasadas.isEmpty()) << "a first company after the last transfers nothing";
    traspasa(1, 5);
    EXPECT_EQ(resumen(), QStringList{"A 00 1 11111111H: campo7=100"});
}

TEST(Retenz, TypeOfRelation) {
    EXPECT_EQ(PonerTC("G"), "1");
    EXPECT_EQ(PonerTC("I"), "2");
    EXPECT_EQ(PonerTC("R"), "3");
    EXPECT_EQ(PonerTC("g"), "g");
    EXPECT_EQ(PonerTC(""), "");
}

} // namespace
} // namespace retenz
