#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/nominas_guardadas.h"

#include "store/schema/campos.h"
#include "store/schema/table_schema.h"

#include "platform/runtime/dates.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace rendak {
namespace {

namespace N = campos::Nomina;
namespace V = campos::TrabajadoresVar;
using schema::DatabaseKind;

testkit::Row nomina(const QString& mes, const QString& tipo, const QString& trabajador,
                    const QString& situacion, std::map<int, rt::Variant> otros = {}) {
    // Field 155 tells the printed payslips apart.
    otros.insert({{N::campo0, mes},
                  {N::campo1, tipo},
                  {N::campo2, trabajador},
                  {N::campo3, situacion},
                  {N::campo155, trabajador + tipo}});
    return testkit::rowWith(N::campo180 + 1, otros);
}

testkit::Row situacion(const QString& trabajador, const QString& numero, const QString& centro) {
    return testkit::rowWith(V::campo49 + 1,
                            {{V::campo0, trabajador}, {V::campo1, numero}, {V::campo49, centro}});
}

class NominasGuardadas : public ::testing::Test {
protected:
    // The payslips printed: field 155 of each, in order.
    QStringList imprime(const SeleccionNominas& s) {
        QStringList impresas;
        AbreNominasGuardadas(
            carpeta.dataFolder(), "02", s,
            [&](dao::Recordset& nominas) {
                HojaNomina hoja;
                CargarNomina(
                    nominas, hoja, 1, [&](const ModeloNomina& m) { impresas << m.texto(N::campo155); },
                    [&](const QString& a) { avisos << a; });
            },
            [&](const QString& a) { avisos << a; });
        return impresas;
    }

    testkit::TempProgramFolder carpeta;
    QStringList avisos;
};

TEST_F(NominasGuardadas, OneCompanyPrintsThePayslipsOfItsSituationsInTheRanges) {
    testkit::buildTables(carpeta.dataFolder(), "NOM00001.MDB", DatabaseKind::Company,
                         {{"TrabajadoresVar",
                           {situacion("00001", "001", "001"), situacion("00002", "001", "002"),
                            situacion("00003", "001", "005"), situacion("00004", "001", "001"),
                            situacion("00004", "001", "002"), situacion("00005", "001", "001")}}});
    testkit::buildTables(carpeta.dataFolder(), "N0000102.MDB", DatabaseKind::CompanyYear,
                         {{"Nomina",
                           {nomina("03", "N", "00004", "001"), nomina("03", "N", "00001", "001"),
                            nomina("03", "P", "00001", "001"), nomina("03", "N", "00002", "001"),
                            nomina("03", "N", "00003", "001"), nomina("02", "N", "00001", "001"),
                            nomina("03", "N", "00006", "001"), nomina("03", "N", "00005", "002"),
                            nomina("03", "N", "00009", "001")}}});
    SeleccionNominas s{true, "00001", "00001", "001", "002", "00001", "00004", "03", "N"};
    // Worker 3's centre is out of range, 5 has no such situation, 6 none at all, 9 is past the workers'
    // range; worker 4 has two situation rows that match and prints twice.
    EXPECT_EQ(imprime(s), QStringList({"00001N", "00002N", "00004N", "00004N"}));
    s.tipo = TipoNominaGuardada(true, false);
    EXPECT_EQ(imprime(s), QStringList({"00001P"}));
    s.mes = "04";
    EXPECT_TRUE(imprime(s).isEmpty());
    EXPECT_EQ(avisos, QStringList{SinNominasSeleccionadas});
}

TEST_F(NominasGuardadas, ARangeSkipsCompaniesWithoutDataAndStopsAtOneWithoutPayslips) {
    testkit::buildTables(
        carpeta.dataFolder(), "N0000102.MDB", DatabaseKind::CompanyYear,
        {{"Nomina", {nomina("03", "N", "00002", "001"), nomina("03", "N", "00001", "001")}}});
    testkit::buildTables(carpeta.dataFolder(), "N0000402.MDB", DatabaseKind::CompanyYear,
                         {{"Nomina", {nomina("03", "A", "00007", "001")}}});
    testkit::buildTables(carpeta.dataFolder(), "N0000502.MDB", DatabaseKind::CompanyYear,
                         {{"Nomina", {nomina("03", "N", "00008", "001")}}});
    SeleccionNominas s{false, "00001", "00005", "", "", "", "", "03", "N"};
    EXPECT_EQ(imprime(s), QStringList({"00001N", "00002N"}))
        << "company 4 has no such payslip: 5 never prints";
    EXPECT_EQ(avisos, QStringList{SinNominasSeleccionadas});
    avisos.clear();
    s.tipo = TipoNominaGuardada(false, true);
    s.empresaDesde = "00002";
    EXPECT_EQ(imprime(s), QStringList({"00007A"}));
    EXPECT_EQ(avisos, QStringList{SinNominasSeleccionadas});
}

TEST_F(NominasGuardadas, AStoredPayslipFillsTheWindowAsItShowsIt) {
    auto db = testkit::buildTables(carpeta.dataFolder(), "N0000102.MDB", DatabaseKind::CompanyYear,
                                   {{"Nomina",
                                     {nomina("03", "AP", "00001", "001",
                                             {{N::campo7, "28123456789"},
                                              {N::campo11, "281234567890"},
                                              {N::campo14, rt::Variant(rt::Date{rt::daySerial(1999, 2, 1)})},
                                              {N::campo157, "2"},
                                              {N::campo24, "1000,00"},
                                              {N::campo155, "166386"}}),
                                      nomina("03", "N", "00002", "001")}}});
    auto nominas = db->OpenRecordset("SELECT * FROM Nomina ORDER BY Campo2", dao::dbOpenSnapshot);
    HojaNomina hoja{"P", "166,386"};
    QList<QStringList> impresas;
    CargarNomina(
        *nominas, hoja, 2,
        [&](const ModeloNomina& m) {
            impresas << QStringList{m.texto(N::campo7),
                                    m.texto(N::campo11),
                                    m.texto(N::campo14),
                                    static_cast<const HojaNomina&>(m).lista(N::campo1),
                                    static_cast<const HojaNomina&>(m).lista(N::campo157),
                                    m.texto(N::campo24),
                                    m.Text2().texto};
        },
        [](const QString&) {});
    ASSERT_EQ(impresas.size(), 4) << "two copies of each";
    // The net pay in pesetas also gives the window's euro net pay.
    EXPECT_EQ(impresas[0],
              QStringList({"28/1234567/89", "28/12345678/90", "01/02/99", "AP", "2", "1000,00", "1000"}));
    // The second payslip: empty codes show their slashes, an empty list keeps its choice.
    EXPECT_EQ(impresas[2], QStringList({"//", "//", "", "N", "2", "", "0,01"}));
}

} // namespace
} // namespace rendak
