// The sheet counts of the further tax forms on a small tax-forms database.
#include "taxforms/listados/cuenta_hojas.h"

#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include "platform/dao/dao.h"

#include <gtest/gtest.h>

namespace listados {
namespace {

// `veces` rows with the fields given.
struct Filas {
    int veces;
    std::map<int, rt::Variant> campos;
};

// The rows of a table, field `unica` numbered from 1 so that each key is its own.
testkit::TableRows tabla(const QString& nombre, int unica, const std::vector<Filas>& filas) {
    testkit::TableRows t{nombre, {}};
    for (const Filas& f : filas)
        for (int vez = 0; vez < f.veces; ++vez) {
            auto campos = f.campos;
            campos[unica] = QString::number(int(t.rows.size()) + 1);
            t.rows.push_back(testkit::rowWith(campos));
        }
    return t;
}

// Each counter takes the company's rows of its key (and form 349's of its period) with an amount above 0 (a
// leading number, or for the E347 windows' tables a regional number), rounded up to its sheets; values are
// bound, never pasted in.
TEST(Contadores, EachFormCountsTheRowsThatPrint) {
    testkit::TempProgramFolder carpeta;
    const auto base = testkit::buildTables(
        carpeta.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
        {tabla("Man415", 2,
               {{11, {{0, "00001"}, {1, "A"}, {9, "5"}}},
                {1, {{0, "00001"}, {1, "A"}, {9, "0"}}},
                {1, {{0, "00001"}, {1, "A"}, {9, "0,5"}}},
                {1, {{0, "00001"}, {1, "A"}}},
                {1, {{0, "00001"}, {1, "A"}, {9, ""}}},
                {1, {{0, "00001"}, {1, "B"}, {9, "12abc"}}},
                {1, {{0, "00002"}, {1, "A"}, {9, "5"}}}}),
         tabla("Man349", 3,
               {{41, {{0, "00001"}, {1, "1T"}, {2, "A"}, {7, "100"}}},
                {1, {{0, "00001"}, {1, "1T"}, {2, "A"}, {7, "-100"}}},
                {20, {{0, "00001"}, {1, "2T"}, {2, "A"}, {7, "100"}}},
                {1, {{0, "00001"}, {1, "1T"}, {2, "B"}, {7, "1"}}}}),
         tabla("Man347Rel", 2,
               {{5, {{0, "00001"}, {1, "1"}, {4, "A"}, {10, "100"}}},
                {1, {{0, "00001"}, {1, "1"}, {4, "A"}, {10, "0,5"}}}}),
         tabla("E347Rel", 2,
               {{5, {{0, "00001"}, {1, "1"}, {4, "A"}, {10, "100"}}},
                {1, {{0, "00001"}, {1, "1"}, {4, "A"}, {10, "0,5"}}}}),
         tabla("Man347Inm", 2, {{6, {{0, "00001"}, {1, "1"}, {4, "1"}}}, {1, {{0, "00002"}, {1, "1"}, {4, "1"}}}}),
         tabla("E347Inm", 2, {{1, {{0, "00001"}, {1, "1"}, {4, "2"}}}})});
    const struct {
        const char* contador;
        QString hojas, esperado;
    } casos[] = {
        {"415 00001 A", CuentaHojas415(*base, "00001", "A"), "02"},
        {"415 00001 B", CuentaHojas415(*base, "00001", "B"), "01"},
        {"415 00003 A", CuentaHojas415(*base, "00003", "A"), "00"},
        {"415 bound key", CuentaHojas415(*base, "00001", "A' OR '1'='1"), "00"},
        {"349 00001 A 1T", CuentaHojas349(*base, "00001", "A", "1T"), "03"},
        {"349 00001 A 2T", CuentaHojas349(*base, "00001", "A", "2T"), "01"},
        {"349 00001 B 1T", CuentaHojas349(*base, "00001", "B", "1T"), "01"},
        {"347Rel M347MA01", CuentaHojas347Rel(*base, "00001", "M347MA01"), "01"},
        {"347Rel e347ma01", CuentaHojas347Rel(*base, "00001", "e347ma01"), "02"},
        {"347Inm M347MA02", CuentaHojas347Inm(*base, "00001", "M347MA02"), "02"},
        {"347Inm E347MA02", CuentaHojas347Inm(*base, "00001", "E347MA02"), "01"},
        {"347Inm E347MA01", CuentaHojas347Inm(*base, "00001", "E347MA01"), "02"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.hojas, c.esperado) << c.contador;
}

} // namespace
} // namespace listados
