#include "documents/red/movimiento_red.h"

#include "store/schema/campos.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include "platform/runtime/dates.h"

#include <gtest/gtest.h>

namespace red {
namespace {

namespace M = campos::Mta2;
namespace F = campos::TrabajadoresFijo;

testkit::Row movimiento(const char* trabajador, const char* cuenta, const char* afiliacion, rt::Date fecha,
                        const char* codigo, rt::Variant segunda, rt::Variant marca) {
    return testkit::rowWith(78, {{M::campo0, trabajador},
                                 {M::campo1, "001"},
                                 {M::campo2, fecha},
                                 {M::campo3, codigo},
                                 {M::campo4, "00"},
                                 {M::campo5, segunda},
                                 {M::campo9, afiliacion},
                                 {M::campo31, cuenta},
                                 {M::campo77, marca}});
}

// The marked movements come in the message's order, account, social-security number, second date from the
// latest (none last), date; each with his worker's identification type, none for a worker not on file, and a
// birth year of two digits never after the payroll year, whatever the working date (the machine's clock).
TEST(MovimientoRed, TheMarkedMovementsComeInTheMessagesOrder) {
    testkit::TempProgramFolder carpeta;
    const rt::Date enero5 = rt::DateSerial(2003, 1, 5);
    const rt::Date enero9 = rt::DateSerial(2003, 1, 9);
    testkit::Row conDatos = movimiento("00012", "31111111133", "310000000101", enero5, "MA", {}, "x");
    conDatos[M::campo6] = "ANA";
    // Earlier versions kept the years of two digits as typed: a birth is never after the payroll year.
    conDatos[M::campo10] = "30/09/26";
    conDatos[M::campo34] = "01/02/40";
    conDatos[M::campo46] = "1";
    conDatos[M::campo49] = "0";
    conDatos[M::campo60] = "Minusválido";
    const auto base = testkit::buildTables(
        carpeta.dataFolder(), "NOM00001.MDB", schema::DatabaseKind::Company,
        {{"Mta2",
          {conDatos, movimiento("00012", "31111111133", "310000000101", enero9, "ME", enero5, "x"),
           movimiento("00012", "31111111133", "310000000101", enero5, "MB", {}, ""),
           movimiento("00012", "31111111133", "310000000101", rt::DateSerial(2003, 1, 8), "ME",
                      rt::DateSerial(2003, 1, 7), "x"),
           movimiento("00099", "28000000011", "280000000202", enero9, "MA", {}, "x"),
           movimiento("00012", "31111111133", "100000000101", enero9, "MC", {}, "x"),
           movimiento("00012", "31111111133", "310000000101", enero9, "MG", {}, rt::Null)}},
         {"TrabajadoresFijo", {testkit::rowWith({{F::campo0, "00012"}, {F::campo4, "6"}})}}});

    const std::vector<MovimientoRed> leidos = LeeMovimientosMarcados(*base, general::TopeNacimiento(rt::DateSerial(2026, 12, 28), "03"));
    QStringList orden;
    for (const MovimientoRed& m : leidos)
        orden << m.cuenta + ' ' + m.afiliacion + ' ' + m.codigo + ' ' + rt::dateText(m.fecha.toDate()) + ' ' +
                     m.tipoIdentificacion;
    EXPECT_EQ(
        orden,
        (QStringList{"28000000011 280000000202 MA 09/01/2003 ", "31111111133 100000000101 MC 09/01/2003 6",
                     "31111111133 310000000101 ME 08/01/2003 6", "31111111133 310000000101 ME 09/01/2003 6",
                     "31111111133 310000000101 MA 05/01/2003 6"}));
    ASSERT_EQ(leidos.size(), 5u);
    EXPECT_EQ(leidos[2].segundaFecha.toDate(), rt::DateSerial(2003, 1, 7));
    const MovimientoRed& ultimo = leidos[4];
    EXPECT_EQ(ultimo.nombre, "ANA");
    EXPECT_EQ(ultimo.nacimiento, "30/09/1926");
    EXPECT_EQ(ultimo.inicioContrato, "01/02/2040");
    EXPECT_EQ(ultimo.causaSustitucion, "Minusválido");
    EXPECT_EQ(ultimo.marcas, (std::array<bool, 7>{false, true, false, false, false, false, false}));
    EXPECT_EQ(ultimo.apellido1, "");
}

} // namespace
} // namespace red
