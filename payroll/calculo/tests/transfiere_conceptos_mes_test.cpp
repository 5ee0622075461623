/*
 * Fills a month that has no concept lines for the worker with those of the month before, together
 * with the extra-pay row, and tells whether the calculation can go on. January looks in December
 * of the previous year's database. The result is true when lines are there already, were copied,
 * or the table searched holds no line of anybody; it is false when that table has lines but none
 * for the worker in the month before, or when the previous year has no database. The tests build
 * small databases, run the transfer and reopen the files to see what was stored.
 */
#include "datos_calculo.h"
#include "payroll/calculo/transfiere_conceptos_mes.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;
using datos_calculo::fila;

// Fields 0 to 3 are the key: month, worker, field 2 and concept number. A different worker gives a
// row that must not be copied.
testkit::Row concepto(const char* mes, const char* numero, const char* importe,
                      const char* trabajador = "00007") {
    return fila({{0, mes},
                 {1, trabajador},
                 {2, "002"},
                 {3, numero},
                 {4, "SALARIO"},
                 {5, "TM"},
                 {6, "A"},
                 {7, "X"},
                 {19, importe}});
}

// There is one such row per worker and month, with no number in its key. Field 110 is filled so
// that a copy that stops early would show.
testkit::Row pagas(const char* mes, const char* trabajador = "00007") {
    return fila({{0, mes},
                 {1, trabajador},
                 {2, "002"},
                 {3, "06"},
                 {4, "VERANO"},
                 {51, "3"},
                 {52, "20,00"},
                 {110, "30"}});
}

// The rows of a table of a year, the first `campos` fields of each, in key order.
std::vector<QStringList> filasDe(const datos_calculo::Empresa& empresa, const char* anio, const char* tabla,
                                 int campos) {
    // The file is opened anew, so the rows come from what the transfer stored and not from a
    // recordset it used.
    auto base = dao::DBEngine::OpenDatabase(empresa.sesion.RutaDatos + "N00001" + anio + ".MDB");
    auto t = base->OpenRecordset(tabla, dao::dbOpenTable);
    // The index sets the order that the tests rely on when they pick rows by position. The extra
    // pays have a key of three fields and the concepts one of four.
    t->setIndex(QString(tabla) == "ConTrabajadorPagas" ? "ICampo0_1_2" : "ICampo0_1_2_3");
    return testkit::rowsOf(*t, campos);
}

bool transfiere(const datos_calculo::Empresa& empresa, const char* mes, const char* anio) {
    return TransfiereConceptosMes(empresa.sesion, datos_calculo::estado("E", mes, anio));
}

TEST(TransfiereConceptosMes, AMonthWithoutLinesReceivesThoseOfTheMonthBefore) {
    datos_calculo::Empresa empresa;
    empresa.anio("02", {{"ConTrabajadorConceptos",
                         {concepto("04", "001", "1000,00"), concepto("04", "002", "50,00"),
                          concepto("04", "010", ""), concepto("04", "001", "9,00", "00008")}},
                        {"ConTrabajadorPagas", {pagas("04"), pagas("04", "00008")}}});
    EXPECT_TRUE(transfiere(empresa, "05", "02"));
    const auto conceptos = filasDe(empresa, "02", "ConTrabajadorConceptos", 20);
    // Four lines of April plus the three copied for worker 00007; the line of 00008 is not
    // repeated. This must stop the test on failure, because the loop below indexes up to row 6.
    ASSERT_EQ(conceptos.size(), 7u);
    for (int i = 0; i < 3; ++i) {
        QStringList esperada = conceptos[i];
        esperada[0] = "05";
        // In key order the April lines of 00007 are rows 0 to 2, that of 00008 is row 3 and the
        // May copies are rows 4 to 6, hence the step of 4.
        EXPECT_EQ(conceptos[i + 4], esperada) << "every field but the month as it stands";
    }
    const auto filasPagas = filasDe(empresa, "02", "ConTrabajadorPagas", 111);
    ASSERT_EQ(filasPagas.size(), 3u);
    EXPECT_EQ(filasPagas[2].mid(0, 5), QStringList({"05", "00007", "002", "06", "VERANO"}));
    // Row 0 is April and row 2 its copy for May. Skipping the three key fields compares the rest
    // up to field 110.
    EXPECT_EQ(filasPagas[2].mid(3), filasPagas[0].mid(3));

    // A second call finds May's lines and copies nothing.
    EXPECT_TRUE(transfiere(empresa, "05", "02"));
    EXPECT_EQ(filasDe(empresa, "02", "ConTrabajadorConceptos", 1).size(), 7u);
}

TEST(TransfiereConceptosMes, OnlyTheMonthBeforeIsLookedAt) {
    datos_calculo::Empresa empresa;
    empresa.anio("02", {{"ConTrabajadorConceptos", {concepto("03", "001", "1000,00")}},
                        {"ConTrabajadorPagas", {pagas("03")}}});
    // March has lines, but May looks at April alone; false is returned and nothing is written.
    EXPECT_FALSE(transfiere(empresa, "05", "02"));
    EXPECT_EQ(filasDe(empresa, "02", "ConTrabajadorConceptos", 1).size(), 1u);
}

TEST(TransfiereConceptosMes, EmptyTables) {
    datos_calculo::Empresa empresa;
    empresa.anio("02", {{"ConTrabajadorConceptos", {}}, {"ConTrabajadorPagas", {pagas("04")}}});
    EXPECT_TRUE(transfiere(empresa, "05", "02")) << "no line of anybody to copy: calculated without lines";
    // The April extra-pay row was there to be copied, yet the transfer ends before it when there
    // are no concept lines at all.
    EXPECT_EQ(filasDe(empresa, "02", "ConTrabajadorPagas", 1).size(), 1u);

    // Without any extra-pay row the concept lines are copied and the extra pays are not.
    empresa.anio(
        "02", {{"ConTrabajadorConceptos", {concepto("04", "001", "1000,00")}}, {"ConTrabajadorPagas", {}}});
    EXPECT_TRUE(transfiere(empresa, "05", "02"));
    EXPECT_EQ(filasDe(empresa, "02", "ConTrabajadorConceptos", 1).size(), 2u);
    EXPECT_TRUE(filasDe(empresa, "02", "ConTrabajadorPagas", 1).empty());

    // A month with concept lines and no extra-pay row keeps it so.
    empresa.anio("02",
                 {{"ConTrabajadorConceptos", {concepto("04", "001", "1,00"), concepto("05", "001", "1,00")}},
                  {"ConTrabajadorPagas", {pagas("04")}}});
    EXPECT_TRUE(transfiere(empresa, "05", "02"));
    // The concept lines decide: May already has one, so the transfer ends there and the April
    // extra-pay row is not brought over.
    EXPECT_EQ(filasDe(empresa, "02", "ConTrabajadorPagas", 1).size(), 1u);
}

TEST(TransfiereConceptosMes, JanuaryReceivesDecemberOfTheYearBefore) {
    datos_calculo::Empresa empresa;
    // The November line is there to show that December is the one month taken from the old year.
    empresa.anio(
        "99", {{"ConTrabajadorConceptos", {concepto("12", "001", "1000,00"), concepto("11", "002", "1,00")}},
               {"ConTrabajadorPagas", {pagas("12")}}});
    // The new year already has rows of another worker, which must neither stop the copy nor be
    // changed by it.
    empresa.anio("00", {{"ConTrabajadorConceptos", {concepto("01", "001", "5,00", "00008")}},
                        {"ConTrabajadorPagas", {pagas("01", "00008")}}});
    // Year 00 has to step back to 99. The state is constant and still says 00 afterwards, so the
    // older year is used for the search alone.
    const EstadoCalculo estado = datos_calculo::estado("E", "01", "00");
    EXPECT_TRUE(TransfiereConceptosMes(empresa.sesion, estado));
    EXPECT_EQ(estado.AnioCalculo.text(), "00");
    const auto conceptos = filasDe(empresa, "00", "ConTrabajadorConceptos", 20);
    ASSERT_EQ(conceptos.size(), 2u);
    // The copied line comes first because 00007 sorts before 00008 within month 01, and its month
    // is now 01 instead of 12.
    EXPECT_EQ(conceptos[0].mid(0, 4), QStringList({"01", "00007", "002", "001"}));
    EXPECT_EQ(conceptos[0][19], "1000,00");
    EXPECT_EQ(filasDe(empresa, "00", "ConTrabajadorPagas", 2).size(), 2u);
    EXPECT_EQ(filasDe(empresa, "99", "ConTrabajadorConceptos", 1).size(), 2u)
        << "the source is left as it was";
}

TEST(TransfiereConceptosMes, JanuaryWithoutDecember) {
    datos_calculo::Empresa empresa;
    empresa.anio("02", {{"ConTrabajadorConceptos", {}}, {"ConTrabajadorPagas", {}}});
    EXPECT_FALSE(transfiere(empresa, "01", "02")) << "no database of the year before";

    // From here on the year before exists. It has a line, but of November, so the answer is still
    // false.
    empresa.anio("01",
                 {{"ConTrabajadorConceptos", {concepto("11", "001", "1,00")}}, {"ConTrabajadorPagas", {}}});
    EXPECT_FALSE(transfiere(empresa, "01", "02")) << "the year before has no December lines";

    // Rebuilt without any line, the same year gives true, as an empty table does within one year.
    empresa.anio("01", {{"ConTrabajadorConceptos", {}}, {"ConTrabajadorPagas", {}}});
    EXPECT_TRUE(transfiere(empresa, "01", "02")) << "the year before has no line of anybody";
}

TEST(TransfiereConceptosMes, ACopyThatFailsLeavesNothingBehind) {
    datos_calculo::Empresa empresa;
    empresa.anio("02", {{"ConTrabajadorConceptos", {}}, {"ConTrabajadorPagas", {pagas("01", "00008")}}});
    // December's table of the year before holds a text wider than this year's field.
    auto anterior = empresa.anio("01", {{"ConTrabajadorPagas", {}}});
    QStringList columnas;
    // Field 4 is made 50 wide here, so the text of 24 characters below fits in the source and
    // fails when it is written to the new year.
    for (int i = 0; i < 20; ++i) columnas << QStringLiteral("campo%1 TEXT(%2)").arg(i).arg(i == 4 ? 50 : 9);
    anterior->Execute("CREATE TABLE ConTrabajadorConceptos (" + columnas.join(", ") + ")");
    anterior->Execute("CREATE INDEX ICampo0_1_2 ON ConTrabajadorConceptos (campo0, campo1, campo2)");
    // The first line can be copied without trouble and the second cannot, so the error comes with
    // the copy already under way.
    testkit::addRows(
        *anterior, "ConTrabajadorConceptos",
        {concepto("12", "001", "1,00"),
         fila({{0, "12"}, {1, "00007"}, {2, "002"}, {3, "002"}, {4, "UN TEXTO DEMASIADO LARGO"}})});

    EXPECT_RAISES(transfiere(empresa, "01", "02"), 3163);
    // The first line must be gone as well: the copy is kept whole or not at all, otherwise a later
    // call would find that one line and take the month as filled.
    EXPECT_TRUE(filasDe(empresa, "02", "ConTrabajadorConceptos", 1).empty());
}

} // namespace
