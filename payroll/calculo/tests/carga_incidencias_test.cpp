/*
 * Tests that load a worker's incidents from two tables into MatrizIncidencias and check its rows
 * and the day totals in CalendarioIncidencias. A test lists incidents by type, start and end;
 * filas turns them into table rows, carga stores them, runs CargaIncidencias and returns the
 * filled state, and fila reads back five cells of a row as texts. The payroll year is fixed at
 * 2004, so the dates are chosen around its months.
 */
#include "datos_calculo.h"
#include "payroll/calculo/carga_incidencias.h"
#include "platform/runtime/dates.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;

// Cuts the text at fixed positions, so days and months need their leading zero, and reads the year
// as 20yy: "20/02/04" gives 2004, 2, 20.
rt::Variant fecha(const char* texto) {
    const rt::DateParts p{2000 + QString(texto).mid(6, 2).toInt(), QString(texto).mid(3, 2).toInt(),
                          QString(texto).left(2).toInt()};
    return rt::Date{rt::daySerial(p.year, p.month, p.day)};
}

// An incident of worker 00007: type, start "dd/mm/yy" and end (empty while open).
struct Incidencia {
    const char* tipo;
    const char* inicio;
    const char* fin;
};

// The rows of the incidents, and one of another worker that covers every month.
testkit::Rows filas(const std::vector<Incidencia>& incidencias) {
    const auto row = [](const char* trabajador, const Incidencia& i) {
        return datos_calculo::fila({{0, trabajador},
                                    {1, "NOMBRE"},
                                    {2, i.tipo},
                                    {3, fecha(i.inicio)},
                                    {4, *i.fin ? fecha(i.fin) : rt::Variant(rt::Null)}});
    };
    // This open leave of type 1 comes first, so a load that ignored the worker would show it in
    // row 1, where the tests look.
    testkit::Rows rows{row("00008", {"1", "01/01/00", ""})};
    for (const Incidencia& i : incidencias) rows.push_back(row("00007", i));
    return rows;
}

// Columns 1, 2, 3, 4 and 6 of a row as texts.
QStringList fila(const EstadoCalculo& estado, int f) {
    QStringList texto;
    for (int c : {1, 2, 3, 4, 6}) texto << estado.MatrizIncidencias(f, c).toString();
    return texto;
}

class Incidencias : public ::testing::Test {
protected:
    // Loads the incidents for the payroll month of year 04 and the situation's period and part-time days.
    EstadoCalculo carga(const std::vector<Incidencia>& bajas, const std::vector<Incidencia>& especiales,
                        const char* mes = "03", const char* desde = "01/01/04", const char* hasta = "",
                        const char* diasParcial = "", const char* centro = "") {
        empresa.empresa({{"TincidenciasIT", filas(bajas)}, {"TincidenciasESP", filas(especiales)}});
        EstadoCalculo estado = datos_calculo::estado("E", mes, "04");
        // Row 10 is beyond what most cases fill, so a load that wrote just its own rows would
        // leave this text standing.
        estado.MatrizIncidencias(10, 15) = QStringLiteral("del anterior"); // emptied first
        CargaIncidencias(empresa.sesion, estado, desde, hasta, diasParcial, centro);
        return estado;
    }

    datos_calculo::Empresa empresa;
};

TEST_F(Incidencias, ALeaveBegunEarlierAndStillOpenCountsFromItsStartAndFromTheMonthsFirstDay) {
    // 20 to 29 February are 10 days and March has 31: column 2 holds 41, columns 3 and 4 the
    // month's 31.
    EstadoCalculo e = carga({{"1", "20/02/04", ""}}, {});
    EXPECT_EQ(fila(e, 1), QStringList({"1", "41", "31", "31", "20/02/2004"}));
    EXPECT_TRUE(e.MatrizIncidencias(2, 1).isEmpty());
    EXPECT_TRUE(e.MatrizIncidencias(10, 15).isEmpty());
    EXPECT_EQ(e.CalendarioIncidencias(1, 1).toDouble(), 31);
    ASSERT_TRUE(e.BDEmpresaCalculo);

    e = carga({{"1", "20/02/04", ""}}, {}, "03", "01/01/04", "15/03/04");
    EXPECT_EQ(fila(e, 1), QStringList({"1", "25", "15", "15", "20/02/2004"}))
        << "the situation ends on the 15th";
}

// Sick leave keeps the days before the situation: 25 to 29 February and 1 to 12 March make 17,
// with 12 in March. The special situation counts in column 2 from the 10th, 11 days up to the
// 20th, while columns 3 and 4 hold the 20 days from the 1st.
TEST_F(Incidencias, ASituationThatBeginsOnTheTenth) {
    const EstadoCalculo e = carga({{"1", "01/03/04", "05/03/04"}, {"1", "25/02/04", "12/03/04"}},
                                  {{"1", "01/03/04", "20/03/04"}}, "03", "10/03/04");
    EXPECT_EQ(fila(e, 1), QStringList({"1", "17", "12", "12", "25/02/2004"}));
    EXPECT_EQ(fila(e, 2), QStringList({"11", "11", "20", "20", ""}));
    EXPECT_TRUE(e.MatrizIncidencias(3, 1).isEmpty()) << "the leave that ended on the 5th is not found";
}

TEST_F(Incidencias, AccidentsCountFromTheNextDayWithinTheirMonth) {
    EstadoCalculo e = carga({{"3", "14/03/04", ""}}, {});
    // The stored start is the day after the accident, and 15 to 31 March are 17 days.
    EXPECT_EQ(fila(e, 1), QStringList({"3", "17", "17", "17", "15/03/2004"}));

    // An accident on the month's last day is not taken; the relapse after it in the query is.
    e = carga({{"3", "31/03/04", ""}, {"4", "20/03/04", "25/03/04"}}, {});
    // A relapse of type 4 is not shifted: 20 to 25 March are 6 days.
    EXPECT_EQ(fila(e, 1), QStringList({"4", "6", "6", "6", "20/03/2004"}));
    EXPECT_TRUE(e.MatrizIncidencias(2, 1).isEmpty());

    e = carga({{"5", "28/02/04", ""}}, {}, "02");
    EXPECT_EQ(fila(e, 1), QStringList({"5", "1", "1", "1", "29/02/2004"}));
}

TEST_F(Incidencias, TenIncidentsAtTheMostSickLeaveFirst) {
    std::vector<Incidencia> bajas;
    static const char* dias[] = {"01/03/04", "02/03/04", "03/03/04", "04/03/04", "05/03/04", "06/03/04",
                                 "07/03/04", "08/03/04", "09/03/04", "10/03/04", "11/03/04"};
    for (const char* d : dias) bajas.push_back({"1", d, d});
    // Twelve incidents are offered for ten rows: the eleventh leave and the special situation find
    // no place.
    const EstadoCalculo e = carga(bajas, {{"2", "20/03/04", "21/03/04"}});
    for (int f = 1; f <= 10; ++f)
        EXPECT_EQ(fila(e, f),
                  QStringList({"1", "1", "1", "1", QString(dias[f - 1]).replace("/04", "/2004")}));
    EXPECT_EQ(e.CalendarioIncidencias(1, 1).toDouble(), 10);
}

TEST_F(Incidencias, StrikesAndVacationsAreNumberedAfterTheSickLeaveTypes) {
    const EstadoCalculo e = carga({}, {{"2", "20/03/04", "21/03/04"}});
    // Special types are stored as 10 plus their number, so 2 becomes 12, and the cell holds a
    // number, not a text.
    EXPECT_TRUE(e.MatrizIncidencias(1, 1).isNumber());
    EXPECT_EQ(e.MatrizIncidencias(1, 1).toDouble(), 12);
}

TEST_F(Incidencias, PartTimeDaysShapeTheSickLeaveDays) {
    // Wednesday 3 to Tuesday 9 March: five days from Monday to Friday, in capital or small letters.
    for (const char* letras : {"LMXJV", "lmxjv"}) {
        const EstadoCalculo e = carga({{"1", "03/03/04", "09/03/04"}}, {}, "03", "01/01/04", "", letras);
        EXPECT_EQ(fila(e, 1).mid(0, 3), QStringList({"1", "5", "5"})) << letras;
    }
    // A number of days a month counts the months the leave runs across.
    EstadoCalculo e = carga({{"1", "03/03/04", "09/03/04"}}, {}, "03", "01/01/04", "", "15");
    EXPECT_EQ(fila(e, 1).mid(0, 3), QStringList({"1", "0", "0"}));
    e = carga({{"1", "20/01/04", "10/03/04"}}, {}, "03", "01/01/04", "", "15");
    // From January to March two months are crossed, 2 x 15 = 30; the part inside March crosses
    // none and stays at 0.
    EXPECT_EQ(fila(e, 1).mid(0, 3), QStringList({"1", "30", "0"}));
    // Special situations keep their natural days.
    e = carga({}, {{"1", "03/03/04", "09/03/04"}}, "03", "01/01/04", "", "LMXJV");
    EXPECT_EQ(fila(e, 1).mid(0, 3), QStringList({"11", "7", "7"}));
}

TEST_F(Incidencias, TheWorkersCalendarInsideTheIncidentsAddsUpWithTheCentresHolidays) {
    auto anio = empresa.anio("04", {{"Centros", {datos_calculo::fila({{0, "001"}, {19, "0803"}})}}});
    empresa.sesion.MiT[ranuras::Centros] = anio->OpenRecordset("Centros", dao::dbOpenTable);
    const EstadoCalculo e = carga({{"1", "01/03/04", "07/03/04"}}, {{"1", "08/03/04", "09/03/04"}}, "03",
                                  "01/01/04", "", "", "001");
    EXPECT_EQ(e.MatrizIncidencias(1, 4).toDouble(), 7);
    EXPECT_EQ(e.MatrizIncidencias(2, 4).toDouble(), 2);
    std::vector<double> suma;
    for (int k = 1; k <= 7; ++k) suma.push_back(e.CalendarioIncidencias(k, 1).toDouble());
    // Entry 1 is the 7 + 2 days of both rows. The others split the same nine days in pairs:
    // entries 2 and 7, 3 and 6, and 4 and 5 each add up to 9.
    EXPECT_EQ(suma, (std::vector<double>{9, 7, 6, 8, 1, 3, 2}));
}

} // namespace
