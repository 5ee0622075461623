#include "contracts/aprenz/mcon85.h"
#include "contracts/aprenz/mcon95.h"

#include "entorno_aprenz.h"

#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"

#include <QTest>

namespace aprenz::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace C = campos::Centros;

class ContratoTest : public EntornoAprenz {};

// One model a test: the library's printer stays the one the first print found.
class CicloTest : public EntornoAprenz, public ::testing::WithParamInterface<CasoModelo> {};

TEST_P(CicloTest, TheModelIsFilledKeptShownAgainAndPrinted) {
    cicloCompleto(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modelos, CicloTest,
                         ::testing::Values(CasoModelo{&MCON85(), "PEREZ LOPEZ, JUAN", 91, 57},
                                           CasoModelo{&MCON95(), "JUAN PEREZ LOPEZ", 110, 75}),
                         [](const auto& caso) { return std::string(caso.param.modelo->nombre); });

// Model 85 writes the worker's name surnames first, model 95 given name first with both blanks kept whatever
// part is missing. The workers' list writes it surnames first in both; picked from the worker box, the fill
// that follows as the box is left writes the model's own form over it.
TEST_F(ContratoTest, EachModelWritesTheWorkersNameInItsOwnForm) {
    using enum ViaTrabajador;
    nombresSegun({
        {MCON85(), "21", Tecleado, "PEREZ LOPEZ, JUAN"},
        {MCON85(), "22", Tecleado, "ROS , EVA"},
        {MCON85(), "23", Tecleado, " , ANA"},
        {MCON85(), "00021", ListaDesdeOtraCaja, "PEREZ LOPEZ, JUAN"},
        {MCON85(), "00021", ListaDesdeSuCaja, "PEREZ LOPEZ, JUAN"},
        {MCON85(), "00024", ListaDesdeOtraCaja, "ALVAREZ DE TOLEDO RUIZ, ANA BELEN"},
        {MCON95(), "21", Tecleado, "JUAN PEREZ LOPEZ"},
        {MCON95(), "22", Tecleado, "EVA ROS "},
        {MCON95(), "23", Tecleado, "ANA  "},
        {MCON95(), "00021", ListaDesdeOtraCaja, "PEREZ LOPEZ, JUAN"},
        {MCON95(), "00021", ListaDesdeSuCaja, "JUAN PEREZ LOPEZ"},
        {MCON95(), "24", Tecleado, "ANA BELEN ALVAREZ DE TOLEDO RUIZ"},
        {MCON95(), "00024", ListaDesdeOtraCaja, "ALVAREZ DE TOLEDO RUIZ, ANA BELEN"},
    });
}

// Model 85 reads its worker by a query in which his code is a value, never a part of the text: a code with a
// quote, picked from the workers' list, still brings his name when the situation box is left.
TEST_F(ContratoTest, AWorkerCodeWithAQuoteIsAValueOfTheWorkersQuery) {
    tabla(ranuras::TrabajadoresFijo,
          {testkit::rowWith(
              {{F::campo0, "12'34"}, {F::campo1, "PEREZ"}, {F::campo2, "LOPEZ"}, {F::campo3, "JUAN"}})});
    auto v = abre(MCON85());
    testkit::enterBox(*v, 40);
    testkit::enterBox(*v, 40);
    testkit::pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 1).widget(), Qt::LeftButton); },
                            "12'34");
    EXPECT_EQ(testkit::boxText(*v, 1), "12'34");
    tecleaYDeja(*v, 2, "1");
    EXPECT_EQ(testkit::boxText(*v, 2), "001");
    EXPECT_EQ(testkit::boxText(*v, 22), "PEREZ LOPEZ, JUAN");
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// What the records hold beyond a box of model 95 arrives cut to the box, and the contract saves.
TEST_F(ContratoTest, TextsLongerThanTheirBoxesArriveCutAndTheContractSaves) {
    tabla(ranuras::Empresas, {testkit::rowWith({{0, "00001"},
                                                {4, "B31000003"},
                                                {5, "Talleres y Construcciones Metálicas Zubiri e Hijos SL"},
                                                {6, "AVD"},
                                                {7, "Constitución Española"},
                                                {8, "123"},
                                                {9, "IZQ"},
                                                {10, "10"},
                                                {11, "DCH"},
                                                {12, "28700"},
                                                {13, "San Sebastián de los Reyes"}})});
    tabla(ranuras::EmpresasNom, {testkit::rowWith({{0, "00001"},
                                                   {4, "Fabricación metálica"},
                                                   {5, "Ana Goñi Arrieta"},
                                                   {7, "X1234567890123"},
                                                   {8, "Gerente"}})});
    tabla(ranuras::Centros,
          {testkit::rowWith({{C::campo0, "001"}, {C::campo2, "Polígono Industrial Landaben calle"}})});
    tabla(ranuras::TrabajadoresFijo, {testkit::rowWith({{F::campo0, "00012"},
                                                        {F::campo1, "FERNANDEZ DE CORDOBA"},
                                                        {F::campo2, "ZUBIRI ETXEBERRIA"},
                                                        {F::campo3, "MARIA DEL MAR"},
                                                        {F::campo5, "Y9876543210987"},
                                                        {F::campo9, "CL"},
                                                        {F::campo10, "Virgen del Perpetuo Socorro"},
                                                        {F::campo11, "14"},
                                                        {F::campo12, "2"},
                                                        {F::campo13, "3"},
                                                        {F::campo14, "IZQ"}})});
    const struct {
        int caja;
        const char* completo;
        int ancho;
    } casos[] = {
        {11, "X1234567890123", 12},
        {13, "Talleres y Construcciones Metálicas Zubiri e Hijos SL", 28},
        {15, "Fabricación metálica", 13},
        {17, "AVD Constitución Española 123 IZQ 10 DCH", 28},
        {18, "San Sebastián de los Reyes", 16},
        {21, "Polígono Industrial Landaben calle", 28},
        {25, "MARIA DEL MAR FERNANDEZ DE CORDOBA ZUBIRI ETXEBERRIA", 34},
        {30, "Y9876543210987", 12},
        {31, "CL Virgen del Perpetuo Socorro 14 2 3 IZQ", 32},
    };
    auto v = abre(MCON95());
    tecleaYDeja(*v, 1, "12");
    for (const auto& c : casos)
        EXPECT_EQ(testkit::boxText(*v, c.caja), QString::fromUtf8(c.completo).left(c.ancho)) << c.caja;
    tecleaYDeja(*v, 3, "010203");
    testkit::enterBox(*v, 40);
    const QStringList enPantalla = cajas(*v, 1, 104);
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList());
    EXPECT_EQ(contratos(MCON95()), std::vector<QStringList>{enPantalla});
}

TEST_F(ContratoTest, DeleteInAnEmptyTableSaysThereIsNoContract) {
    borrarSinContratoLoDice();
}

} // namespace
} // namespace aprenz::prueba
