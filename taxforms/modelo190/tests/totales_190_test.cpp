/*
 * Builds a small table of payee rows and checks the three totals that TotalesResumen190 gives for
 * a company. The amounts differ enough that one counted in the wrong box, or taken from another
 * company, would show in the result. The table is emptied at the end to tell a table without rows
 * from a company without rows.
 */
#include "taxforms/modelo190/totales_190.h"

#include "taxforms/man190/man190.h"

#include "store/schema/campos.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace modelo190 {
namespace {

namespace M = campos::Man190;

// `insert` keeps a key already present, so a value in `importes` for one of these fields would win
// over the one given here.
testkit::Row perceptor(const QString& empresa, const QString& nif, const QString& clave,
                       const std::map<int, rt::Variant>& importes) {
    std::map<int, rt::Variant> campos = importes;
    campos.insert({{M::campo0, empresa},
                   {M::campo1, nif},
                   {M::campo2, "2000"},
                   {M::campo3, clave},
                   {M::campo4, "00"},
                   {M::campo5, "1"}});
    return testkit::rowWith(101, campos);
}

// Payments in money and in kind make box 02, withholdings and payments on account box 03; the fifth and sixth
// amounts of a month count in neither, and a payee under two keys counts twice in box 01.
TEST(Totales190, TheCompanysRowsAndTheFourAmountsOfEachMonth) {
    testkit::TempProgramFolder carpeta;
    auto tabla = testkit::buildTable(
        carpeta.dataFolder(), "TRIBEL00.MDB", schema::DatabaseKind::TaxForms,
        {"Man190",
         {perceptor("00001", "11111111H", "A",
                    {{man190::CampoMes(1, man190::Percepciones), "1000"},
                     {man190::CampoMes(1, man190::Valoracion), "200"},
                     {man190::CampoMes(1, man190::Retenciones), "150"},
                     {man190::CampoMes(1, man190::IngresoEfectuado), "30"},
                     {man190::CampoMes(1, man190::IngresoRepercutido), "7000"},
                     {man190::CampoMes(12, man190::SeguridadSocial), "9000"},
                     {man190::CampoMes(12, man190::Percepciones), "0,5"}}),
          perceptor("00001", "11111111H", "B", {{man190::CampoMes(6, man190::Percepciones), "x"}}),
          perceptor("00002", "22222222J", "A", {{man190::CampoMes(1, man190::Percepciones), "5"}})}});
    using Totales = std::array<QString, 3>;
    // Payments are 1000 + 200 + 0,5, rounded to 1201, with nothing added by the "x"; withholdings
    // are 150 + 30 = 180.
    EXPECT_EQ(TotalesResumen190(*tabla, "00001"), (Totales{"2", "1201", "180"}));
    EXPECT_EQ(TotalesResumen190(*tabla, "00003"), (Totales{"", "", ""})) << "the formatted zero";
    tabla->MoveFirst();
    while (!tabla->Eof()) {
        // Delete leaves the cursor on the deleted row, so MoveNext is still needed to reach the
        // next one.
        tabla->Delete();
        tabla->MoveNext();
    }
    EXPECT_EQ(TotalesResumen190(*tabla, "00001"), std::nullopt);
}

} // namespace
} // namespace modelo190
