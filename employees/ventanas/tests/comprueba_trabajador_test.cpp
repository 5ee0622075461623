/*
 * Feeds small hand-made records to three checks of the worker window and compares the message that
 * comes back, where no message means the record passes. conCajas builds a record from box numbers
 * and texts, and mensaje reduces a result to its text so that a table row can state it. The checks
 * on the grids and the contracts read the record alone; the one on situations also takes the
 * worker's stored situations, which guardada builds. Page, focus and message style are compared
 * apart from the text.
 */
#include "employees/ventanas/comprueba_trabajador.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/dates.h"

#include <gtest/gtest.h>

namespace obrant::prueba {
namespace {

// A record whose children and ascendants grids hold the given cells: {index, text} of the map.
RegistroTrabajador conCajas(std::initializer_list<std::pair<int, const char*>> cajas) {
    RegistroTrabajador r;
    // Only the boxes listed are written, so a case shows exactly which cells are filled, and
    // conCajas({}) stands for a record with nothing typed.
    for (const auto& [indice, texto] : cajas) r[indice] = QString::fromUtf8(texto);
    return r;
}

std::optional<QString> mensaje(const std::optional<FalloComprobacion>& fallo) {
    return fallo ? std::optional<QString>(fallo->mensaje) : std::nullopt;
}

// Box 26 is child 1's year of birth, 27 counts in full, 28 the grade; child 3 is 32 to 34; ascendant 1 is
// 56 and 57, ascendant 2 is 58 and 59.
TEST(CompruebaGrids, APartlyFilledRowIsReportedChildrenFirst) {
    // A child's row starts at box 26 + 3 * (row - 1), so row 3 starts at 26 + 6 = 32; an
    // ascendant's row starts at 56 + 2 * (row - 1), so row 2 starts at 58. An empty row passes and
    // so does a full one. The last case leaves both an ascendant's row and a child's row
    // incomplete, and only the child's is reported.
    const struct {
        RegistroTrabajador registro;
        std::optional<QString> mensaje;
    } casos[] = {
        {conCajas({}), std::nullopt},
        {conCajas({{26, "1998"}, {27, "S"}, {28, "0"}}), std::nullopt},
        {conCajas({{32, "1998"}}),
         "Error en el grid 'Hijos' en la fila 3: faltan las columnas 'Por entero' y 'G.Minusvalia'"},
        {conCajas({{32, "1998"}, {33, "N"}}),
         "Error en el grid 'Hijos' en la fila 3: falta la columna 'G.Minusvalia'"},
        {conCajas({{33, "N"}, {34, "0"}}),
         "Error en el grid 'Hijos' en la fila 3: falta la columna 'Año Nacim.'"},
        {conCajas({{58, "2"}}),
         "Error en el grid 'Ascendientes' en la fila 2: falta la columna 'G.Minusvalía'"},
        {conCajas({{56, "2"}, {57, "1"}}), std::nullopt},
        {conCajas({{58, "2"}, {34, "1"}}),
         "Error en el grid 'Hijos' en la fila 3: faltan las columnas 'Año Nacim.' y 'Por entero'"},
    };
    for (const auto& c : casos) EXPECT_EQ(mensaje(CompruebaGrids(c.registro)), c.mensaje);
    const auto fallo = CompruebaGrids(conCajas({{58, "2"}}));
    EXPECT_EQ(fallo->pagina, 1) << "the page of the grids comes forward";
    EXPECT_EQ(fallo->foco, 0);
}

TEST(CompruebaContratos, TheBonusDatesRunWithoutGapsEachAfterTheOneBefore) {
    const QString solapan = "Las fechas de inicio y fin del intervalo no se pueden solapar entre si";
    const QString hueco = "No se puede registrar un nuevo contrato hasta que el anterior ha finalizado";
    // Boxes 115 and 116 hold the first start and end, 121 and 128 later starts. An end must fall
    // after its own start, so 01/01/01 to 01/01/01 is refused, and the next start must fall after
    // the end before it: with an end on 30/06/01, a start on 30/06/01 is refused and one on
    // 01/07/01 passes.
    const struct {
        RegistroTrabajador registro;
        std::optional<QString> mensaje;
    } casos[] = {
        {conCajas({}), std::nullopt},
        {conCajas({{115, "01/01/01"}, {116, "30/06/01"}}), std::nullopt},
        {conCajas({{115, "01/01/01"}, {121, "01/07/01"}}), hueco},
        {conCajas({{128, "01/07/01"}}), hueco},
        {conCajas({{115, "01/01/01"}, {116, "01/01/01"}}), solapan},
        {conCajas({{115, "01/01/01"}, {116, "30/06/01"}, {121, "30/06/01"}}), solapan},
        {conCajas({{115, "01/01/01"}, {116, "30/06/01"}, {121, "01/07/01"}}), std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(mensaje(CompruebaContratos(c.registro)), c.mensaje);
    const auto fallo = CompruebaContratos(conCajas({{115, "01/01/01"}, {116, "01/01/01"}}));
    EXPECT_EQ(std::pair(fallo->pagina, fallo->paginaSituacion), std::pair(4, 1));
}

// Without `fin` the end date is Null, which is how a situation that has not finished is stored.
SituacionGuardada guardada(const char* numero, const char* inicio, const char* fin = nullptr) {
    return {numero, rt::DateValue(inicio), fin ? rt::Variant(rt::DateValue(fin)) : rt::Variant(rt::Null)};
}

TEST(CompruebaSituaciones, AnIntervalMayNotMeetAnotherSituationOfTheWorker) {
    const std::vector<SituacionGuardada> cerrada{guardada("001", "01/01/01", "31/03/01")};
    const std::vector<SituacionGuardada> abierta{guardada("001", "01/01/00", "31/12/00"),
                                                 guardada("002", "01/02/01")};
    const QString inicio =
        "La fecha de inicio de la situación no es valida, ya que estaria dentro del intervalo "
        "correspondiente a la situación 001";
    const QString fin = "La fecha de fin de la situación no es valida, ya que estaria dentro del intervalo "
                        "correspondiente a la situación 001";
    const QString abarca = "El intervalo de la situación no es valido ya que abarcaria al intervalo "
                           "correspondiente a la situación 001";
    const struct {
        // The rows refer to the vectors above instead of copying them. The {} of the last row
        // makes an empty vector that lives as long as the array, because a temporary bound in
        // aggregate initialisation does.
        const std::vector<SituacionGuardada>& guardadas;
        const char* numero;
        const char* desde;
        const char* hasta;
        std::optional<QString> mensaje;
        int foco;
        int estilo;
    } casos[] = {
        {cerrada, "002", "31/03/01", "", inicio, 94, forms::vbExclamation},
        {cerrada, "002", "01/12/00", "15/01/01", fin, 95, forms::vbExclamation},
        {cerrada, "002", "01/12/00", "30/04/01", abarca, 94, forms::vbExclamation},
        {cerrada, "002", "01/04/01", "", std::nullopt, 0, 0},
        {cerrada, "001", "01/02/01", "", std::nullopt, 0, 0},
        {cerrada, "002", "01/01/01", "", std::nullopt, 0, 0},
        {abierta, "003", "01/03/01", "",
         "No se puede registrar la nueva situacion, la situación 002 no esta finalizada", 0,
         forms::vbInformation},
        {abierta, "003", "01/01/01", "15/02/01",
         "No se puede registrar una nueva situacion, la situación 002 no esta finalizada", 0,
         forms::vbInformation},
        {{}, "001", "01/01/01", "", std::nullopt, 0, 0},
    };
    // Against 001, from 01/01/01 to 31/03/01, a start on its last day is inside and one on
    // 01/04/01 is not, while a start on its very first day with no end passes. A stored situation
    // with the record's own number does not count against it. With 002 open from 01/02/01, a new
    // 003 is refused whether it starts after that date or only ends after it.
    for (const auto& c : casos) {
        const RegistroTrabajador r = conCajas({{92, c.numero}, {94, c.desde}, {95, c.hasta}});
        const auto fallo = CompruebaSituaciones(r, c.guardadas);
        EXPECT_EQ(mensaje(fallo), c.mensaje) << c.numero << " " << c.desde;
        // A case that passes has no focus or style to compare, and reading them from an empty
        // result would be undefined.
        if (!fallo) continue;
        EXPECT_EQ(fallo->foco, c.foco) << c.desde;
        EXPECT_EQ(fallo->estilo, c.estilo) << c.desde;
    }
}

} // namespace
} // namespace obrant::prueba
