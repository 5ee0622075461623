#include "documents/escrivo/finiquito/nomina_finiquito.h"

#include "store/schema/campos.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include "general/core/estado_general.h"

#include "platform/runtime/error.h"

#include <gtest/gtest.h>

namespace escrivo {
namespace {

namespace H = campos::Historico;
using schema::DatabaseKind;

testkit::Row nomina(const char* tipo, const char* mes, const char* trabajador, const char* situacion,
                    const char* neto, const char* moneda) {
    return testkit::rowWith({{H::campo0, tipo},
                             {H::campo1, mes},
                             {H::campo2, trabajador},
                             {H::campo3, situacion},
                             {H::campo24, neto},
                             {H::campo29, moneda}});
}

// Worker 00012, situation 002, left on 15 March 2001; the company's year databases hold what each case
// gives.
class BuscaNominaFiniquitoTest : public ::testing::Test {
protected:
    BuscaNominaFiniquitoTest() { estado.RutaDatos = carpeta.dataFolder(); }

    void anio(const char* yy, const testkit::Rows& nominas) {
        testkit::buildTables(carpeta.dataFolder(), QStringLiteral("N00001%1.MDB").arg(yy),
                             DatabaseKind::CompanyYear, {{QStringLiteral("Historico"), nominas}});
    }
    std::optional<NominaFiniquito> busca() {
        return BuscaNominaFiniquito(estado, "00001", "00012", "002", rt::DateSerial(2001, 3, 15));
    }

    testkit::TempProgramFolder carpeta;
    general::EstadoGeneral estado;
};

// Back from the leaving month, the first normal payslip of the worker's situation; arrears, extra pays,
// other situations and other workers are passed over; January goes on to the December before.
TEST_F(BuscaNominaFiniquitoTest, TakesTheNearestNormalPayslipOfTheSituationGoingBack) {
    const struct {
        const char* caso;
        testkit::Rows anio01;
        testkit::Rows anio00;
        double neto;
        const char* moneda;
    } casos[] = {
        {"the leaving month's",
         {nomina("1 ", "03", "00012", "002", "950,25", "E"), nomina("1 ", "02", "00012", "002", "1000", "E")},
         {},
         950.25,
         "E"},
        {"February's, March holding only arrears, an extra pay and other keys",
         {nomina("3 ", "03", "00012", "002", "10", "E"), nomina("2 ", "03", "00012", "002", "20", "E"),
          nomina("1 ", "03", "00012", "001", "30", "E"), nomina("1 ", "03", "00013", "002", "40", "E"),
          nomina("1 ", "02", "00012", "002", "154321", "P"), nomina("1 ", "01", "00012", "002", "1", "E")},
         {},
         154321,
         "P"},
        {"the December before",
         {nomina("1 ", "04", "00012", "002", "5", "E")},
         {nomina("1 ", "11", "00012", "002", "7", "P"), nomina("1 ", "12", "00012", "002", "145000", "")},
         145000,
         ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        anio("01", c.anio01);
        anio("00", c.anio00);
        const std::optional<NominaFiniquito> hallada = busca();
        ASSERT_TRUE(hallada);
        EXPECT_DOUBLE_EQ(hallada->neto, c.neto);
        EXPECT_EQ(hallada->moneda, QString::fromLatin1(c.moneda));
    }
}

// The search ends at the first year without a database: no payslip, whatever older years hold.
TEST_F(BuscaNominaFiniquitoTest, EndsWithoutAPayslipAtTheFirstMissingYear) {
    anio("01", {nomina("1 ", "04", "00012", "002", "5", "E")});
    anio("99", {nomina("1 ", "12", "00012", "002", "5", "E")});
    EXPECT_FALSE(busca());
}

// A year database without its payroll history is an error the caller sees, not a payslip.
TEST_F(BuscaNominaFiniquitoTest, AYearWithoutItsHistoryRaises) {
    testkit::buildTables(carpeta.dataFolder(), QStringLiteral("N0000101.MDB"), DatabaseKind::CompanyYear,
                         {{QStringLiteral("Nomina"), {}}});
    EXPECT_THROW(busca(), rt::Error);
}

} // namespace
} // namespace escrivo
