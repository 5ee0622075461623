/*
 * Checks what happens to a worker's monthly lines when a new situation is opened: those of the
 * month the previous situation ended are copied to the month the new one starts. Traspaso stores
 * the situations, anio() builds the concept and extra-pay tables of a year, transfiere() runs the
 * copy, and filas() reads the result back. Errors do not leave the call; they are looked for in
 * avisos. The tests also cover changes of year, lines already present and a failure between the
 * two tables.
 */
#include "employees/datos/transfiere_conceptos.h"

#include "empresa_prueba.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using obrant_prueba::Empresa;

const QString kConceptos = QStringLiteral("ConTrabajadorConceptos");
const QString kPagas = QStringLiteral("ConTrabajadorPagas");

// Fields 3 and 4 are the start and end dates. The end is a Variant so that a situation still open
// can be given as Null.
testkit::Row situacion(const char* numero, const rt::Variant& inicio, const rt::Variant& fin,
                       const char* trabajador = "00007") {
    return testkit::rowWith({{0, trabajador}, {1, numero}, {2, "SITUACION"}, {3, inicio}, {4, fin}});
}

rt::Date fecha(const char* texto) {
    return rt::DateValue(texto);
}

// The last field filled is 19, so tests that read 20 fields compare everything set here.
testkit::Row concepto(const char* mes, const char* sit, const char* numero, const char* importe,
                      const char* trabajador = "00007") {
    return testkit::rowWith({{0, mes},
                             {1, trabajador},
                             {2, sit},
                             {3, numero},
                             {4, "SALARIO"},
                             {5, "TM"},
                             {18, "X"},
                             {19, importe}});
}

// Fields 52 and 110 lie far into the row; reading 111 fields shows that a copy carries them too.
testkit::Row pagas(const char* mes, const char* sit, const char* paga = "06",
                   const char* trabajador = "00007") {
    return testkit::rowWith(
        {{0, mes}, {1, trabajador}, {2, sit}, {3, paga}, {4, "VERANO"}, {52, "20,00"}, {110, "30"}});
}

// Worker 00007 left situation 001 on 28/02/01 and opens 002 on 01/03/01; worker 00008 has a situation 001
// that ended in February too.
struct Traspaso : Empresa {
    Traspaso() {
        putTable(ranuras::TrabajadoresVar, {situacion("001", fecha("01/01/01"), fecha("28/02/01")),
                                            situacion("001", fecha("01/01/01"), fecha("28/02/01"), "00008")});
    }
    void transfiere(const char* nueva = "002", const char* inicio = "01/03/01") {
        obrant::TransfiereConceptos(session, "00007", nueva, inicio);
    }
};

// The row is taken by value, so the stored row it is built from stays as it was. Expected copies
// are written as the source row with a new month and situation.
QStringList con(QStringList fila, int campo, const QString& valor) {
    fila[campo] = valor;
    return fila;
}

TEST(TransfiereConceptos, CopiesTheLinesOfTheMonthTheSituationEndedIntoTheMonthTheNewOneStarts) {
    Traspaso t;
    t.anio("01", {{kConceptos,
                   {concepto("02", "001", "001", "1000,00"), concepto("02", "001", "010", "50,00"),
                    concepto("01", "001", "001", "900,00"), concepto("02", "001", "001", "9,00", "00008")}},
                  {kPagas, {pagas("02", "001"), pagas("02", "001", "06", "00008")}}});
    t.transfiere();
    EXPECT_TRUE(t.avisos.errores.empty());

    const auto conceptos = t.filas("01", kConceptos, 20);
    ASSERT_EQ(conceptos.size(), 6u);
    // Key order: month, worker, situation; the two copies come last.
    EXPECT_EQ(conceptos[4], con(con(conceptos[1], 0, "03"), 2, "002")) << "every other field as it stands";
    EXPECT_EQ(conceptos[5], con(con(conceptos[2], 0, "03"), 2, "002"));
    const auto filasPagas = t.filas("01", kPagas, 111);
    ASSERT_EQ(filasPagas.size(), 3u);
    EXPECT_EQ(filasPagas[2], con(con(filasPagas[0], 0, "03"), 2, "002"));
}

TEST(TransfiereConceptos, ASituationEndedInTheYearBeforeIsReadFromThatYearsDatabase) {
    Traspaso t;
    // The end date decides the source: 31/12/00 means month 12 of the year-00 database, although
    // 01 is the active year.
    t.putTable(ranuras::TrabajadoresVar, {situacion("001", fecha("01/06/00"), fecha("31/12/00"))});
    t.anio("01", {{kConceptos, {}}, {kPagas, {}}});
    t.transfiere("002", "01/01/01");
    EXPECT_TRUE(t.filas("01", kConceptos, 1).empty()) << "without the year-00 database nothing is copied";
    EXPECT_TRUE(t.avisos.errores.empty());

    // The same call now finds its source. The first attempt left no trace that would prevent the
    // copy.
    t.anio("00", {{kConceptos, {concepto("12", "001", "001", "1000,00")}}, {kPagas, {pagas("12", "001")}}});
    t.transfiere("002", "01/01/01");
    const auto conceptos = t.filas("01", kConceptos, 20);
    ASSERT_EQ(conceptos.size(), 1u);
    EXPECT_EQ(conceptos[0], con(con(t.filas("00", kConceptos, 20)[0], 0, "01"), 2, "002"));
    EXPECT_EQ(t.filas("01", kPagas, 3), (std::vector<QStringList>{{"01", "00007", "002"}}));
}

TEST(TransfiereConceptos, ASituationStartingInAnotherYearReceivesTheLinesThereWhenThatYearHasADatabase) {
    Traspaso t;
    t.anio("01", {{kConceptos, {concepto("02", "001", "001", "1000,00")}}, {kPagas, {pagas("02", "001")}}});
    // The start date decides the target. Without a year-02 database the month is still 03, only in
    // the active year's tables.
    t.transfiere("002", "01/03/02");
    EXPECT_EQ(t.filas("01", kConceptos, 3).size(), 2u) << "no year-02 database: into the active year";
    EXPECT_EQ(t.filas("01", kConceptos, 3)[1], (QStringList{"03", "00007", "002"}));

    t.anio("02", {{kConceptos, {}}, {kPagas, {}}});
    t.transfiere("002", "01/03/02");
    EXPECT_EQ(t.filas("02", kConceptos, 3), (std::vector<QStringList>{{"03", "00007", "002"}}));
    EXPECT_EQ(t.filas("02", kPagas, 3), (std::vector<QStringList>{{"03", "00007", "002"}}));
    // The active year keeps its original line and the copy from the first call; the second call
    // adds nothing there.
    EXPECT_EQ(t.filas("01", kConceptos, 3).size(), 2u);
    EXPECT_TRUE(t.avisos.errores.empty());
}

TEST(TransfiereConceptos, APreviousSituationWithoutAnEndDateCopiesNothingAndSaysSo) {
    Traspaso t;
    // The month to copy from comes from the end date, so a Null there gives error 94. It reaches
    // the error box and not the caller.
    t.putTable(ranuras::TrabajadoresVar, {situacion("001", fecha("01/01/01"), rt::Null)});
    t.anio("01", {{kConceptos, {concepto("02", "001", "001", "1000,00")}}, {kPagas, {pagas("02", "001")}}});
    t.transfiere();
    EXPECT_EQ(t.avisos.errores, std::vector<int>{94});
    EXPECT_EQ(t.filas("01", kConceptos, 1).size(), 1u);
    EXPECT_EQ(t.filas("01", kPagas, 1).size(), 1u);
}

TEST(TransfiereConceptos, EachKindIsCopiedOnlyWhenTheNewSituationHasNoneInTheMonth) {
    Traspaso t;
    // The new situation already has concept 020 in March, which blocks 001 and 010 as well, but
    // not the extra pay: the only other row of that kind belongs to worker 00008 in February.
    t.anio("01", {{kConceptos,
                   {concepto("02", "001", "001", "1000,00"), concepto("02", "001", "010", "50,00"),
                    concepto("03", "002", "020", "5,00")}},
                  {kPagas, {pagas("02", "001"), pagas("02", "001", "07", "00008")}}});
    t.transfiere();
    EXPECT_EQ(t.filas("01", kConceptos, 4).size(), 3u) << "not even the lines that are missing";
    EXPECT_EQ(t.filas("01", kPagas, 4).back(), (QStringList{"03", "00007", "002", "06"}));

    // The copied extra pay now counts as already present, so the three rows stay three: two
    // originals and one copy.
    t.transfiere();
    EXPECT_EQ(t.filas("01", kPagas, 1).size(), 3u) << "a second save copies nothing";
    EXPECT_TRUE(t.avisos.errores.empty());
}

TEST(TransfiereConceptos, NothingWithoutAPreviousSituation) {
    Traspaso t;
    t.anio("01", {{kConceptos, {concepto("02", "001", "001", "1000,00")}}, {kPagas, {pagas("02", "001")}}});
    // Situation 001 has none before it. For 004 the one before would be 003, which is not stored,
    // and the older 001 is not taken in its place.
    t.transfiere("001");
    t.transfiere("004");
    EXPECT_EQ(t.filas("01", kConceptos, 1).size(), 1u);
    EXPECT_EQ(t.filas("01", kPagas, 1).size(), 1u);
    EXPECT_TRUE(t.avisos.errores.empty());
}

TEST(TransfiereConceptos, AFailureHalfWayLeavesBothTablesAsTheyWere) {
    Traspaso t;
    t.anio("01",
           {{kConceptos, {concepto("02", "001", "001", "1000,00"), concepto("02", "001", "010", "50,00")}},
            {kPagas, {pagas("02", "001")}}});
    // The year-02 database has lost its extra-pay table: the concept lines are written there first.
    t.anio("02", {{kConceptos, {}}});
    t.transfiere("002", "01/03/02");
    // Error 3011 comes after the concept lines were written, so the empty table below shows that
    // they were undone together with the failed step.
    EXPECT_EQ(t.avisos.errores, std::vector<int>{3011});
    EXPECT_TRUE(t.filas("02", kConceptos, 1).empty());

    t.avisos.errores.clear();
    // Adds the table to the existing year-02 database. Had lines remained from the failed attempt,
    // they would now count as present and the concepts would not be copied.
    t.anio("02", {{kPagas, {}}});
    t.transfiere("002", "01/03/02");
    EXPECT_TRUE(t.avisos.errores.empty());
    EXPECT_EQ(t.filas("02", kConceptos, 1).size(), 2u);
    EXPECT_EQ(t.filas("02", kPagas, 1).size(), 1u);
}

TEST(TransfiereConceptos, TheSharedSituationsTableKeepsItsIndexAndRow) {
    Traspaso t;
    t.anio("01", {{kConceptos, {}}, {kPagas, {}}});
    auto& situaciones = *t.session.tabla(ranuras::TrabajadoresVar);
    // The session's table is shared with other code, so the copy must look up the previous
    // situation without moving it. The last row is 00008, while the search concerns 00007, and a
    // row left displaced would be noticed.
    situaciones.setIndex("Icampo0");
    situaciones.MoveLast();
    t.transfiere();
    EXPECT_EQ(situaciones.Index().toLower(), "icampo0");
    EXPECT_EQ(situaciones.value(campos::TrabajadoresVar::campo0).toString(), "00008");
}

} // namespace
