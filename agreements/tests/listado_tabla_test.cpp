/*
 * Runs LlenaListado twice over the same listing description: its row filter raises an error in the
 * first run and lets the second finish, and the listing table is compared after each.
 */
#include "agreements/listado_tabla.h"

#include "entorno_pactor.h"

#include "store/schema/campos.h"
#include "testkit/raised_error.h"

namespace pactor::prueba {
namespace {

namespace F = campos::FormulasEmp;

// The listing table is emptied and filled in one step: one that fails half-way leaves the former listing.
TEST_F(EntornoPactor, AListingThatFailsHalfWayLeavesTheFormerOne) {
    tabla(ranuras::FormulasEmp, {{"01", "UNO", "N"}, {"02", "DOS", "N*2"}});
    testkit::putTable(estado(), ranuras::ListadosNOM, {{"99", "DE OTRO LISTADO"}});
    int leidas = 0;
    const ListadoTabla formulas{.base = schema::DatabaseKind::Company,
                                .origen = ranuras::FormulasEmp,
                                .campos = {F::campo0, F::campo1, F::campo2},
                                .incluye = [&](dao::Recordset&) {
                                    // The first row is accepted and the second raises, so the
                                    // error comes once rows are already being taken.
                                    if (++leidas == 2) rt::raise(3260);
                                    return true;
                                }};
    EXPECT_EQ(testkit::raisedError([&] { LlenaListado(estado(), formulas); }), 3260);
    EXPECT_EQ(listado(schema::DatabaseKind::Company),
              std::vector<QStringList>({{"99", "DE OTRO LISTADO", ""}}));

    // The filter holds this counter by reference; from 5 it goes to 6 and 7, never 2, so nothing
    // raises.
    leidas = 5;
    EXPECT_EQ(LlenaListado(estado(), formulas), 2);
    EXPECT_EQ(listado(schema::DatabaseKind::Company),
              std::vector<QStringList>({{"01", "UNO", "N"}, {"02", "DOS", "N*2"}}));
}

} // namespace
} // namespace pactor::prueba
