/*
 * Checks how a calculated payslip's concept lines are saved to and deleted from the HistoricoCon
 * table of its year. The fixture seeds rows of several payslip kinds, months and workers; a test
 * fills lines of the concept matrix, calls the save or the delete, and compares the whole table
 * read back in key order. The rule behind most cases is that a save replaces the rows of its own
 * kind, month and worker and touches no others, and that a failed save changes nothing.
 */
#include "datos_calculo.h"
#include "payroll/calculo/historico_conceptos.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;

// Builds a seeded row. Fields 0 to 4 are the table's key; the one amount goes into fields 5, 6 and
// 7 alike, and the situation "002" and the currency "E" are fixed.
testkit::Row filaCon(const char* clave, const char* mes, const char* trabajador, const char* concepto,
                     const char* importe) {
    return datos_calculo::fila({{0, clave},
                                {1, mes},
                                {2, trabajador},
                                {3, "002"},
                                {4, concepto},
                                {5, importe},
                                {6, importe},
                                {7, importe},
                                {8, "E"}});
}

// The concept history of year 02: worker 00007's May payslips of every kind, and rows of another month and
// another worker.
class HistoricoConceptos : public ::testing::Test {
protected:
    void SetUp() override {
        base = empresa.anio("02", {{"HistoricoCon",
                                    {
                                        filaCon("1 ", "05", "00007", "001", "1000,00"),
                                        filaCon("1 ", "05", "00007", "002", "50,00"),
                                        filaCon("2 ", "05", "00007", "001", "900,00"),
                                        filaCon("30", "05", "00007", "001", "10,00"),
                                        filaCon("31", "05", "00007", "001", "20,00"),
                                        filaCon("1 ", "04", "00007", "001", "1000,00"),
                                        filaCon("1 ", "05", "00008", "001", "1000,00"),
                                    }}});
    }

    // The period, May of year 02, is the one most seeded rows belong to, so a save with this state
    // meets earlier rows to replace.
    EstadoCalculo estado(const char* tipo, const char* moneda = "E") {
        EstadoCalculo e = datos_calculo::estado(moneda, "05", "02");
        e.TipoCalculo = QString(tipo);
        return e;
    }

    // Fills the cells that the save reads: column 1 becomes field 4 of the history row, and
    // columns 19, 21 and 23 become fields 5, 6 and 7.
    static void linea(EstadoCalculo& e, int fila, const char* numero, const char* periodo, const char* mes30,
                      const char* mesNatural) {
        e.MatrizConceptos(fila, 1) = QString(numero);
        e.MatrizConceptos(fila, 19) = QString(periodo);
        e.MatrizConceptos(fila, 21) = QString(mes30);
        e.MatrizConceptos(fila, 23) = QString(mesNatural);
    }

    // Reading through the key index gives a fixed order, so the expected lists do not depend on
    // the order in which rows were written.
    std::vector<QStringList> filas() {
        const auto tabla = base->OpenRecordset("HistoricoCon", dao::dbOpenTable);
        tabla->setIndex("ICampo0_1_2_3_4");
        return testkit::rowsOf(*tabla, 9);
    }

    datos_calculo::Empresa empresa;
    std::shared_ptr<dao::Database> base;
};

// The key's first field is always two characters wide. Kinds 1 and 2 are filled with a blank,
// kinds 3 and 5 with a zero.
TEST(ClaveHistorico, KindFollowedByABlankOrByZero) {
    EXPECT_EQ(ClaveHistorico("1"), "1 ");
    EXPECT_EQ(ClaveHistorico("2"), "2 ");
    EXPECT_EQ(ClaveHistorico("3"), "30");
    EXPECT_EQ(ClaveHistorico("5"), "50");
}

// The seeded "1 " payslip of May has concepts 001 and 002. The new calculation has no 002, so that
// row must disappear, while 001 takes the new amounts. The "30" and "31" rows of the same worker
// and month stay, as do April and worker 00008.
TEST_F(HistoricoConceptos, ARecalculationLeavesOnlyItsLatestLines) {
    EstadoCalculo e = estado("1");
    linea(e, 1, "001", "1100,00", "1100,00", "1136,67");
    // The concept number is stored as the line has it, so "3" is not padded to "003".
    linea(e, 3, "3", "", "30,00", "");            // only a whole-month amount: a row with an empty campo5
    linea(e, 4, "004", "", "", "");               // no amount: no row
    linea(e, 172, "172", "", "0", "");            // zero read from a text: no row
    linea(e, 201, "201", "120000", "120000", ""); // beyond 200: never
    linea(e, 0, "0", "5,00", "5,00", "5,00");     // row 0: never
    GuardaHistoricoConceptos(*base, e);
    EXPECT_EQ(filas(), (std::vector<QStringList>{
                           {"1 ", "04", "00007", "002", "001", "1000,00", "1000,00", "1000,00", "E"},
                           {"1 ", "05", "00007", "002", "001", "1100,00", "1100,00", "1136,67", "E"},
                           {"1 ", "05", "00007", "002", "3", "", "30,00", "", "E"},
                           {"1 ", "05", "00008", "002", "001", "1000,00", "1000,00", "1000,00", "E"},
                           {"2 ", "05", "00007", "002", "001", "900,00", "900,00", "900,00", "E"},
                           {"30", "05", "00007", "002", "001", "10,00", "10,00", "10,00", "E"},
                           {"31", "05", "00007", "002", "001", "20,00", "20,00", "20,00", "E"},
                       }));
}

TEST_F(HistoricoConceptos, EachKindReplacesOnlyItsOwnRows) {
    const struct {
        const char* tipo;
        const char* clave;
    } casos[] = {{"2", "2 "}, {"3", "30"}, {"5", "50"}};
    for (const auto& c : casos) {
        // The test framework calls this once per test, but each turn of the loop needs the seeded
        // rows again, because the save before it has changed the table.
        SetUp();
        EstadoCalculo e = estado(c.tipo, "P");
        linea(e, 7, "007", "5000", "", "");
        GuardaHistoricoConceptos(*base, e);
        int propias = 0;
        int otras = 0;
        for (const QStringList& f : filas()) {
            // Rows of April and of worker 00008 are left out of the tally.
            if (f[1] != "05" || f[2] != "00007") continue;
            if (f[0] == c.clave) {
                ++propias;
                EXPECT_EQ(f, QStringList({c.clave, "05", "00007", "002", "007", "5000", "", "", "P"}))
                    << c.tipo;
            } else {
                ++otras;
            }
        }
        EXPECT_EQ(propias, 1) << c.tipo;
        // "1 " (two), and the other two of "2 ", "30" and "31".
        EXPECT_EQ(otras, c.tipo == QLatin1String("5") ? 5 : 4) << c.tipo;
    }
}

// With no earlier rows the removal step finds nothing, and the save must still go on to write its
// line.
TEST(HistoricoConceptosVacio, AnEmptyTableTakesTheRows) {
    datos_calculo::Empresa empresa;
    const auto base = empresa.anio("02", {{"HistoricoCon", {}}});
    EstadoCalculo e = datos_calculo::estado("E", "05", "02");
    e.TipoCalculo = QStringLiteral("1");
    e.MatrizConceptos(1, 1) = QStringLiteral("001");
    e.MatrizConceptos(1, 19) = QStringLiteral("10,00");
    GuardaHistoricoConceptos(*base, e);
    const auto tabla = base->OpenRecordset("HistoricoCon", dao::dbOpenTable);
    EXPECT_EQ(testkit::rowsOf(*tabla, 9),
              (std::vector<QStringList>{{"1 ", "05", "00007", "002", "001", "10,00", "", "", "E"}}));
}

// By the time the second line is refused, the old rows and the first new line have already been
// dealt with. The table must still equal its earlier contents, so removal and writing have to
// succeed or fail as one.
TEST_F(HistoricoConceptos, AFailedWriteLeavesTheEarlierHistoryWhole) {
    const std::vector<QStringList> antes = filas();
    EstadoCalculo e = estado("1");
    // Two lines under one concept number text: the second breaks the table's key.
    linea(e, 1, "001", "1,00", "", "");
    linea(e, 2, "001", "2,00", "", "");
    EXPECT_THROW(GuardaHistoricoConceptos(*base, e), rt::Error);
    EXPECT_EQ(filas(), antes);
}

TEST_F(HistoricoConceptos, DeletingTakesOnlyThePayslipsRows) {
    BorraHistoricoConceptos(*base, estado("1"));
    std::vector<QStringList> claves;
    // The first five fields identify a row, which is enough to show which ones are left.
    for (const QStringList& f : filas()) claves.push_back(f.mid(0, 5));
    EXPECT_EQ(claves, (std::vector<QStringList>{{"1 ", "04", "00007", "002", "001"},
                                                {"1 ", "05", "00008", "002", "001"},
                                                {"2 ", "05", "00007", "002", "001"},
                                                {"30", "05", "00007", "002", "001"},
                                                {"31", "05", "00007", "002", "001"}}));
}

} // namespace
