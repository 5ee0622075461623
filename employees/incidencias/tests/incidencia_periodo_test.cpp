/*
 * Checks the rules of dated incidents against stored tables: which day ranges clash, which
 * incident counts as open, how a row is written or erased by worker and first day, and how types
 * and dates turn into text. The tests that need data fill the tables through the fixture first.
 * They then call the functions either on the handle from empresa() or on the session's recordset
 * from tabla(), so a test sees rows written through the session. Days are written as dd/mm/yy, and
 * an empty last day stands for an incident still open.
 */
#include "employees/incidencias/incidencia_periodo.h"

#include "empresa_incidencias.h"
#include "testkit/raised_error.h"

#include "platform/runtime/dates.h"

#include <gtest/gtest.h>

namespace obrant {
namespace {

// Dereferences the result without a check, so the text must name a real day; texts expected to
// fail, such as 31/02/01, go to FechaCaja directly.
rt::Date dia(const char* texto) {
    return *FechaCaja(texto);
}

// A row of either table: worker, name, type, first day and last day ("" for an open incident).
testkit::Row fila(const char* trabajador, const char* tipo, const char* inicio, const char* fin,
                  const char* nombre = "NOMBRE") {
    // An empty `fin` is stored as Null, not as an empty text. The test looks at its first
    // character, so `fin` must not be a null pointer.
    return {trabajador, nombre, tipo, dia(inicio), *fin ? rt::Variant(dia(fin)) : rt::Variant(rt::Null)};
}

class IncidenciaPeriodoTest : public obrant_prueba::EmpresaIncidencias {
protected:
    void bajas(const testkit::Rows& filas) { s.putTable(ranuras::TincidenciasIT, filas); }
    void especiales(const testkit::Rows& filas) { s.putTable(ranuras::TincidenciasESP, filas); }
    // Hides the base class's tabla(Ranura), so the slot comes from the class's Tabla entry and is
    // looked up in the session directly.
    dao::Recordset& tabla(ClaseIncidencia clase) { return *s.session.tabla(Tabla(clase).ranura); }
    // Reads the whole table in index order as text. A sixth column tells whether the name is
    // stored as Null, because the text row shows such a name only as "".
    std::vector<QStringList> filas(ClaseIncidencia clase) {
        std::vector<QStringList> todas;
        auto& t = tabla(clase);
        t.setIndex(kIndiceIncidencia);
        // An empty table has no first record to move to, so it returns before MoveFirst.
        if (t.RecordCount() == 0) return todas;
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
            QStringList f = LeeIncidencia(t);
            f << (t.value(incidencia::campo1).isNull() ? "Null" : "texto");
            todas.push_back(f);
        }
        return todas;
    }
};

// A day range tried for worker 00007 against the stored incidents; an empty `fin` means no last
// day, and `descripcion` is printed when the case fails.
struct CasoChoque {
    const char* descripcion;
    ClaseIncidencia clase;
    const char* inicio;
    const char* fin;
    Choque esperado;
};

TEST_F(IncidenciaPeriodoTest, AnIncidentMayNotShareADayWithAnotherOrFollowAnOpenOne) {
    using enum ClaseIncidencia;
    // Worker 00007: a closed sick leave from 10 to 20 March 2001 and a vacation in May; worker 00008 is open.
    bajas({fila("00007", "1", "10/03/01", "20/03/01"), fila("00008", "1", "01/01/01", "")});
    especiales({fila("00007", "1", "01/05/01", "15/05/01")});
    // Both end days count. 20/03 to 22/03 meets the stored 10/03 to 20/03 on one day and clashes,
    // while 21/03 to 25/03 starts a day later and does not. A range without a last day is compared
    // by its first day alone, so one open from 01/03 passes although the stored leave comes after
    // it.
    const CasoChoque casos[] = {
        {"begins on the other's last day", Baja, "20/03/01", "22/03/01", Choque::Solapa},
        {"ends on the other's first day", Especial, "01/03/01", "10/03/01", Choque::Solapa},
        {"holds the other", Baja, "01/03/01", "25/03/01", Choque::Solapa},
        {"the same incident saved again", Baja, "10/03/01", "20/03/01", Choque::Solapa},
        {"a vacation inside the other class's", Baja, "02/05/01", "03/05/01", Choque::Solapa},
        {"after it", Especial, "21/03/01", "25/03/01", Choque::Ninguno},
        {"open, only its first day counts", Baja, "01/03/01", "", Choque::Ninguno},
    };
    // An empty `fin` is passed as nullopt, since dia() cannot express a missing day.
    for (const CasoChoque& c : casos)
        EXPECT_EQ(CompruebaChoques(*empresa(), c.clase, "00007", dia(c.inicio),
                                   *c.fin ? std::optional(dia(c.fin)) : std::nullopt),
                  c.esperado)
            << c.descripcion;

    // Worker 00008's open sick leave: it may be closed; no other incident of either class may follow it.
    EXPECT_EQ(CompruebaChoques(*empresa(), Baja, "00008", dia("01/01/01"), dia("31/01/01")),
              Choque::CompletaAbierta);
    // The stored leave has no end, so a range starting months later is still refused; only one
    // with the same first day, 01/01/01, completes it.
    EXPECT_EQ(CompruebaChoques(*empresa(), Baja, "00008", dia("01/06/01"), dia("02/06/01")),
              Choque::HayAbierta);
    // The first day equals that of the open leave, but completing it also needs the same class.
    EXPECT_EQ(CompruebaChoques(*empresa(), Especial, "00008", dia("01/01/01"), dia("02/01/01")),
              Choque::HayAbierta)
        << "the open incident is of the other class";
}

TEST_F(IncidenciaPeriodoTest, TheOpenIncidentAndTheIncidentOfADay) {
    // Worker 00007 has a closed and an open leave, and 00008 an open one from the same first day,
    // so the search must go by both the worker and the missing last day.
    bajas({fila("00007", "1", "10/03/01", "20/03/01"), fila("00007", "3", "01/04/01", ""),
           fila("00008", "2", "01/04/01", "")});
    especiales({});
    EXPECT_EQ(IncidenciaAbierta(*empresa(), ClaseIncidencia::Baja, "00007"),
              QStringList({"00007", "NOMBRE", "3", "01/04/01", ""}));
    EXPECT_FALSE(IncidenciaAbierta(*empresa(), ClaseIncidencia::Especial, "00007"));

    // The match is on the first day exactly: 11/03/01 lies inside the leave from 10/03 to 20/03
    // and still finds nothing. A type narrows the match only when it is given.
    EXPECT_EQ(IncidenciaDelDia(*empresa(), ClaseIncidencia::Baja, "00007", dia("10/03/01")),
              QStringList({"00007", "NOMBRE", "1", "10/03/01", "20/03/01"}));
    EXPECT_TRUE(IncidenciaDelDia(*empresa(), ClaseIncidencia::Baja, "00007", dia("10/03/01"), "1"));
    EXPECT_FALSE(IncidenciaDelDia(*empresa(), ClaseIncidencia::Baja, "00007", dia("10/03/01"), "2"))
        << "another type";
    EXPECT_FALSE(IncidenciaDelDia(*empresa(), ClaseIncidencia::Baja, "00007", dia("11/03/01")));
}

TEST_F(IncidenciaPeriodoTest, ASaveAddsOrRewritesTheRowOfItsKeyWhole) {
    bajas({fila("00007", "1", "10/03/01", "")});
    const ClaseIncidencia baja = ClaseIncidencia::Baja;

    // The open incident closed: one row, rewritten with its last day.
    GrabaIncidencia(tabla(baja), {"00007", "PEREZ, ANA", "1", "10/03/01", "20/03/01"});
    // A new one without name or type: the name is Null, the type an empty text.
    GrabaIncidencia(tabla(baja), {"00007", "", "", "01/04/01", ""});
    // The key is the worker and the first day. The save for 10/03/01 hits the stored row and
    // replaces its name and last day, while 01/04/01 is a new key and adds the second row.
    const std::vector<QStringList> esperadas{{"00007", "PEREZ, ANA", "1", "10/03/01", "20/03/01", "texto"},
                                             {"00007", "", "", "01/04/01", "", "Null"}};
    EXPECT_EQ(filas(baja), esperadas);

    // A name longer than its field is refused, and the stored row stays as it was.
    EXPECT_RAISES(GrabaIncidencia(tabla(baja), {"00007", QString(36, 'X'), "2", "10/03/01", "25/03/01"}),
                  3163);
    // The refused save also carried type 2 and last day 25/03/01, so comparing whole rows shows
    // that none of its fields was written.
    EXPECT_EQ(filas(baja), esperadas);
    // A first day that names no day is no key.
    EXPECT_RAISES(GrabaIncidencia(tabla(baja), {"00007", "", "1", "31/02/01", ""}), 13);
    EXPECT_EQ(filas(baja).size(), 2u);

    // Deleting needs the exact first day too: 11/03/01 falls within the leave but is no key, so
    // the result is false and the row is still there for the next call.
    EXPECT_FALSE(BorraIncidencia(tabla(baja), "00007", dia("11/03/01")));
    EXPECT_TRUE(BorraIncidencia(tabla(baja), "00007", dia("10/03/01")));
    EXPECT_EQ(filas(baja), std::vector<QStringList>({esperadas[1]}));
}

TEST_F(IncidenciaPeriodoTest, TypesAndDaysAsTheBoxesShowThem) {
    EXPECT_EQ(NombreTipo(ClaseIncidencia::Baja, "4"), "Recaída de Enfermedad");
    EXPECT_EQ(NombreTipo(ClaseIncidencia::Especial, "2"), "Huelga");
    // A code counts only within its class, and an empty code names no type.
    EXPECT_FALSE(NombreTipo(ClaseIncidencia::Especial, "3"));
    EXPECT_FALSE(NombreTipo(ClaseIncidencia::Baja, ""));

    // Two-digit years fall in two centuries: 01 is read as 2001 and 45 as 1945.
    EXPECT_EQ(rt::dateParts(dia("05/03/01")).year, 2001);
    EXPECT_EQ(rt::dateParts(dia("05/03/45")).year, 1945);
    // An impossible day and a blank box both give no date, so a caller that must tell them apart
    // has to look at the text as well.
    EXPECT_FALSE(FechaCaja("31/02/01"));
    EXPECT_FALSE(FechaCaja(" "));
    EXPECT_EQ(TextoFechaCaja(dia("05/03/01")), "05/03/01");
    EXPECT_EQ(TextoFechaCaja(rt::Null), "");
}

} // namespace
} // namespace obrant
