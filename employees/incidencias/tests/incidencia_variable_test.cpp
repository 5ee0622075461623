/*
 * Checks that variable concepts are stored one row per month, worker, situation and concept. The
 * constructor stores two rows whose keys differ only in the situation, and the test then finds,
 * rewrites, adds, refuses and deletes rows, comparing the whole table after the changes. Values go
 * in and come back as text, amounts with a decimal comma.
 */
#include "employees/incidencias/incidencia_variable.h"

#include "empresa_incidencias.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace obrant {
namespace {

class IncidenciaVariableTest : public obrant_prueba::EmpresaIncidencias {
protected:
    IncidenciaVariableTest() {
        // Month, worker, name, situation, concept, text, amount, units.
        s.putTable(ranuras::TIncidenciasVar,
                   {{"03", "00007", "PEREZ, ANA", "001", "004", "PLUS", "15,00", "2"},
                    {"03", "00007", "PEREZ, ANA", "002", "004", "PLUS", "9,00", ""}});
    }
    dao::Recordset& tabla() { return *s.session.tabla(ranuras::TIncidenciasVar); }
    std::vector<QStringList> filas() {
        std::vector<QStringList> todas;
        // The expected lists rely on this index: month 03 comes before 04 and, within it,
        // situation 001 before 002.
        tabla().setIndex(kIndiceVariable);
        for (tabla().MoveFirst(); !tabla().Eof(); tabla().MoveNext())
            todas.push_back(LeeIncidenciaVariable(tabla()));
        return todas;
    }
};

TEST_F(IncidenciaVariableTest, OneRowPerKeyRewrittenWhole) {
    // A successful search leaves the recordset on the row found, which the read that follows
    // depends on.
    ASSERT_TRUE(BuscaIncidenciaVariable(tabla(), {"03", "00007", "002", "004"}));
    EXPECT_EQ(LeeIncidenciaVariable(tabla())[variable::campo6], "9,00");
    EXPECT_FALSE(BuscaIncidenciaVariable(tabla(), {"04", "00007", "002", "004"}));

    // Saving a stored key replaces its row: units emptied are Null.
    GrabaIncidenciaVariable(tabla(), {"03", "00007", "PEREZ, ANA", "001", "004", "PLUS", "20,00", ""});
    GrabaIncidenciaVariable(tabla(), {"04", "00007", "", "001", "004", "", "1,00", "3"});
    const std::vector<QStringList> esperadas{{"03", "00007", "PEREZ, ANA", "001", "004", "PLUS", "20,00", ""},
                                             {"03", "00007", "PEREZ, ANA", "002", "004", "PLUS", "9,00", ""},
                                             {"04", "00007", "", "001", "004", "", "1,00", "3"}};
    EXPECT_EQ(filas(), esperadas);
    // The text row shows the units only as "", so the row is found again and its stored value
    // tested for Null.
    ASSERT_TRUE(BuscaIncidenciaVariable(tabla(), {"03", "00007", "001", "004"}));
    EXPECT_TRUE(tabla().value(variable::campo7).isNull());

    // An amount longer than its field is refused and the row stays as it was.
    EXPECT_RAISES(GrabaIncidenciaVariable(tabla(), {"03", "00007", "", "001", "004", "", "1234567890", ""}),
                  3163);
    EXPECT_EQ(filas(), esperadas);

    // No row has month 05, so the deletion reports false.
    EXPECT_FALSE(BorraIncidenciaVariable(tabla(), {"05", "00007", "001", "004"}));
    EXPECT_TRUE(BorraIncidenciaVariable(tabla(), {"03", "00007", "002", "004"}));
    EXPECT_EQ(filas(), std::vector<QStringList>({esperadas[0], esperadas[2]}));
}

} // namespace
} // namespace obrant
