// The form-190 payee list: the months of a period and the rows, blank row and total row it writes.
#include "taxforms/listados/listado_190.h"
#include "taxforms/man190/man190.h"

#include "store/schema/campos.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace listados {
namespace {

namespace M = campos::Man190;
using man190::CampoMes;

// Checks the period parsing alone, so it needs no fixture tables. A valid text gives its first and
// last month, both included; any other text listed gives an empty optional, not a default range.
TEST(Listado190, APeriodGivesItsMonths) {
    // Quarter n runs from month 3n - 2 to 3n, so 4T gives 10 to 12. A single month passes with or
    // without its leading zero, 0 and 13 fall outside the year, and the T must be a capital.
    const std::vector<std::pair<const char*, std::optional<std::pair<int, int>>>> casos = {
        {"0A", std::pair{1, 12}}, {"1T", std::pair{1, 3}}, {"4T", std::pair{10, 12}}, {"3", std::pair{3, 3}},
        {"07", std::pair{7, 7}},  {"12", std::pair{12, 12}}, {"13", std::nullopt},     {"5T", std::nullopt},
        {"0", std::nullopt},      {"", std::nullopt},        {"2t", std::nullopt},
    };
    for (const auto& [periodo, esperado] : casos) {
        const std::optional<Meses> meses = MesesPeriodo(QString::fromLatin1(periodo));
        // ASSERT leaves the test on a mismatch, so below, a value in meses guarantees one in
        // esperado.
        ASSERT_EQ(meses.has_value(), esperado.has_value()) << periodo;
        if (meses) {
            // The outer parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ((std::pair{meses->desde, meses->hasta}), *esperado) << periodo;
        }
    }
}

// Company 00001 has two payees (the second with sums wider than ten digits), company 00002 one in
// between, read and passed over.
class Listado : public ::testing::Test {
protected:
    // The map comes by value, so the key fields go into a private copy. The parameter hides the
    // namespace campos, which is why the field numbers are reached through M. clave must hold six
    // texts, as it is indexed unchecked.
    testkit::Row perceptor(const QStringList& clave, const QString& nombre, std::map<int, rt::Variant> campos) {
        for (int i = 0; i < 6; ++i) campos[M::campo0 + i] = clave[i];
        campos[M::campo6] = nombre;
        return testkit::rowWith(101, campos);
    }

    Listado() {
        const auto base = testkit::buildTables(
            carpeta.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
            {{"Man190",
              {perceptor({"00001", "11111111H", "2001", "A", "00", "1"}, "PEREZ GIL, ANA",
                         {{CampoMes(1, 0), "1000"},
                          {CampoMes(1, 1), "150"},
                          {CampoMes(1, 5), "63,5"},
                          {CampoMes(4, 0), "500,5"},
                          {CampoMes(4, 1), "75,25"},
                          {CampoMes(7, 0), "1234,5"},
                          {CampoMes(7, 5), "-2,5"}}),
               perceptor({"00001", "22222222J", "2001", "L", "01", "2"}, "RUIZ SANZ, EVA",
                         {{CampoMes(2, 0), "0,4"},
                          {CampoMes(2, 2), "300"},
                          {CampoMes(2, 3), "45"},
                          {CampoMes(2, 4), "45"},
                          {CampoMes(4, 0), "9999999999"},
                          {CampoMes(5, 0), "9999999999"}}),
               perceptor({"00002", "33333333P", "2001", "A", "00", "1"}, "OTRA", {{CampoMes(4, 0), "777"}})}},
             {"PendientesMensual", {}}});
        perceptores = base->OpenRecordset("Man190", dao::dbOpenTable);
        perceptores->setIndex("Icampo0_1_2_3_4_5");
        pendientes = base->OpenRecordset("PendientesMensual", dao::dbOpenTable);
    }

    // The rows written, in the order written, fields 0 to 10.
    std::vector<QStringList> filas() { return testkit::rowsOf(*pendientes, 11); }

    // Declared before the recordsets and so destroyed after them: the folder outlives the cursors
    // on its tables.
    testkit::TempProgramFolder carpeta;
    std::shared_ptr<dao::Recordset> perceptores;
    std::shared_ptr<dao::Recordset> pendientes;
};

TEST_F(Listado, EachPayeeOfTheCompanyWithItsSumsThenABlankRowAndTheTotal) {
    // Qt compares a null string equal to an empty one, so this matches blank fields of either
    // kind.
    const QStringList blanca(11, QString());
    // Five identifying texts and six sums make the eleven fields filas() reads; company and year
    // are not among them.
    const auto a = [](QStringList importes) {
        return QStringList{"11111111H", "PEREZ GIL, ANA", "A", "00", "1"} + importes;
    };
    const auto b = [](QStringList importes) {
        return QStringList{"22222222J", "RUIZ SANZ, EVA", "L", "01", "2"} + importes;
    };
    const auto total = [](QStringList importes) { return QStringList{"", "TOTAL  :", "", "", ""} + importes; };
    // Halves round away from zero: in 2T 500,5 gives 501, in 07 -2,5 gives -3. A sum that rounds
    // to zero is written empty, as 0,4 in 02. A payee without amounts in the period still gets a
    // row.
    const std::vector<std::pair<const char*, std::vector<QStringList>>> casos = {
        {"0A",
         {a({"2735", "225", "", "", "", "61"}), b({"19999999998", "", "300", "45", "45", ""}), blanca,
          total({"20000002733", "225", "300", "45", "45", "61"})}},
        {"2T",
         {a({"501", "75", "", "", "", ""}), b({"19999999998", "", "", "", "", ""}), blanca,
          total({"20000000499", "75", "", "", "", ""})}},
        {"07",
         {a({"1235", "", "", "", "", "-3"}), b({"", "", "", "", "", ""}), blanca,
          total({"1235", "", "", "", "", "-3"})}},
        {"02",
         {a({"", "", "", "", "", ""}), b({"", "", "300", "45", "45", ""}), blanca,
          total({"", "", "300", "45", "45", ""})}},
    };
    for (const auto& [periodo, esperadas] : casos) {
        // The work table lasts through the loop and is compared whole, so rows left from the
        // previous period would fail the next one.
        VaciaPendientes(*pendientes);
        EXPECT_TRUE(Suma190(*perceptores, *pendientes, "00001", *MesesPeriodo(QString::fromLatin1(periodo))));
        EXPECT_EQ(filas(), esperadas) << periodo;
    }
}

TEST_F(Listado, ACompanyWithoutPayeesWritesNothing) {
    EXPECT_FALSE(Suma190(*perceptores, *pendientes, "00003", {1, 12}));
    // The code is not padded: "1" does not find 00001.
    EXPECT_FALSE(Suma190(*perceptores, *pendientes, "1", {1, 12})) << "the code is compared as it stands";
    // With no payee, the blank row and the total row are left out too.
    EXPECT_TRUE(filas().empty());
}

} // namespace
} // namespace listados
