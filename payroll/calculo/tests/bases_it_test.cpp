/*
 * Checks the daily bases that CalculaBasesIT writes into the rows of MatrizIncidencias. The
 * fixture supplies the two sources it draws on: the contribution history of two years and the
 * company's earlier leaves, to which a relapse goes back. The tests put a type in column 1 and a
 * start date in column 6 of a row, call the function and read four columns back with bases. Where
 * no history exists, the payslip's own total and the arguments of the call give the bases instead.
 */
#include "datos_calculo.h"
#include "payroll/calculo/bases_it.h"
#include "platform/runtime/dates.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;
using datos_calculo::filaTc;

rt::Variant fecha(int dia, int mes, int anio) {
    return rt::Date{rt::daySerial(anio, mes, dia)};
}

testkit::Row baja(const char* trabajador, const char* tipo, const rt::Variant& inicio,
                  const rt::Variant& fin) {
    return datos_calculo::fila({{0, trabajador}, {1, "NOMBRE"}, {2, tipo}, {3, inicio}, {4, fin}});
}

// Contribution history of worker 00007 from October 2001 to August 2002 (no July), and sick leaves of the
// company database; there is no year 03.
class BasesIT : public ::testing::Test {
protected:
    void SetUp() override {
        empresa.anio("01",
                     {{"HistoricoTc",
                       {
                           filaTc({"1 ", "10", "00007", "002", 1, "", "31", "01", "310,00", "", "", "E"}),
                           filaTc({"1 ", "11", "00007", "002", 1, "", "30", "01", "300,00", "", "", "E"}),
                           filaTc({"1 ", "12", "00007", "002", 1, "", "31", "01", "620,00", "", "", "E"}),
                       }},
                      {"Historico", {}}});
        empresa.anio("02",
                     {{"HistoricoTc",
                       {
                           filaTc({"1 ", "01", "00007", "002", 1, "", "31", "01", "930,00", "", "", "E"}),
                           filaTc({"1 ", "02", "00007", "002", 1, "", "28", "01", "1400,00", "", "", "E"}),
                           filaTc({"1 ", "02", "00007", "002", 2, "", "", "02", "560,00", "", "", "E"}),
                           filaTc({"1 ", "02", "00007", "002", 3, "126", "", "02", "280,00", "", "", "E"}),
                           filaTc({"1 ", "03", "00007", "002", 1, "", "31", "00", "3100,00", "", "", "E"}),
                           filaTc({"1 ", "08", "00007", "002", 1, "", "31", "01", "1550,00", "", "", "E"}),
                       }},
                      {"Historico", {}}});
        // A null end date marks a leave that is still open.
        const rt::Variant abierta(rt::Null);
        bdEmpresa = empresa.empresa({{"TincidenciasIT",
                                      {
                                          baja("00007", "1", fecha(1, 1, 2001), fecha(5, 1, 2001)),
                                          baja("00007", "1", fecha(2, 4, 2002), fecha(21, 4, 2002)),
                                          baja("00007", "3", fecha(1, 5, 2002), fecha(10, 5, 2002)),
                                          baja("00007", "1", fecha(1, 8, 2002), abierta),
                                          baja("00008", "1", fecha(1, 6, 2002), fecha(2, 6, 2002)),
                                          baja("00008", "3", fecha(1, 3, 2002), fecha(2, 3, 2002)),
                                      }}});
    }

    // The payslip's month and two-digit year are cut out of the leave's start, dd/mm/yyyy:
    // 10/03/2002 gives 03 and 02.
    EstadoCalculo estado(const char* moneda, const char* inicio, bool parcial) {
        EstadoCalculo e = datos_calculo::estado(moneda, QString(inicio).mid(3, 2).toLatin1().constData(),
                                                QString(inicio).mid(8, 2).toLatin1().constData());
        e.TiempoParcialCalculo = parcial;
        e.BDEmpresaCalculo = bdEmpresa;
        return e;
    }

    datos_calculo::Empresa empresa;
    std::shared_ptr<dao::Database> bdEmpresa;
};

// Columns 9, 10, 13 and 15 of a row as texts.
QStringList bases(const EstadoCalculo& estado, int fila) {
    QStringList texto;
    for (const int columna : {9, 10, 13, 15}) texto << estado.MatrizIncidencias(fila, columna).toString();
    return texto;
}

// The bases are the history's amounts over its days: February gives 1400,00 / 28 = 50,00 in column
// 9 and (560,00 + 280,00) / 28 = 30,00, from key 02, in column 10. Part time takes three months,
// (620 + 930 + 1400) / 90 = 32,78. The relapse of June goes back to the leave of 2 April, so March
// counts, where key 00 enters both bases: 3100,00 / 31 = 100,00. Column 15 holds the earlier
// leave's days; an open one ends the day before the relapse, so 1 August to 9 September makes 40.
TEST_F(BasesIT, TheMonthBeforeTheLeaveOrTheLatestEarlierPeriod) {
    const struct {
        const char* nombre;
        const char* tipo;
        const char* inicio;
        bool parcial;
        QStringList esperado; // columns 9, 10, 13, 15
    } casos[] = {
        {"illness on 10 March: February's bases over its days",
         "1",
         "10/03/2002",
         false,
         {"50,00", "30,00", "28", ""}},
        {"part time: December to February", "1", "10/03/2002", true, {"32,78", "9,33", "90", ""}},
        {"part time from 20 January: October to December of the year before",
         "1",
         "20/01/2002",
         true,
         {"13,37", "", "92", ""}},
        {"maternity and accident take their own start", "2", "15/02/2002", false, {"30,00", "", "31", ""}},
        {"an illness relapse goes back to the latest earlier illness, 2 to 21 April",
         "4",
         "05/06/2002",
         false,
         {"100,00", "100,00", "31", "20"}},
        {"an accident relapse without an earlier accident: its own start",
         "5",
         "15/03/2002",
         false,
         {"50,00", "30,00", "28", "0"}},
        {"an earlier period still open counts up to the relapse; without history in July, August's own",
         "4",
         "10/09/2002",
         false,
         {"50,00", "", "31", "40"}},
    };
    for (const auto& c : casos) {
        EstadoCalculo e = estado("E", c.inicio, c.parcial);
        e.MatrizIncidencias(3, 1) = QString(c.tipo);
        e.MatrizIncidencias(3, 6) = QString(c.inicio);
        // The last three arguments serve the case without history, so none of the expected bases
        // comes from the 99,00.
        CalculaBasesIT(empresa.sesion, e, 30, QStringLiteral("99,00"), QStringLiteral("5"));
        EXPECT_EQ(bases(e, 3), c.esperado) << c.nombre;
    }
}

// The base is the payslip's total plus the prorated amount, 90000 + 5000 = 95000. The monthly rule
// first takes it to a multiple of 3000, 96000, and then divides: 96000 / 20 = 4800. The daily rule
// divides first, 95000 / 30 = 3166,67, and then goes to a multiple of 100, 3200. In euros both
// give 950,01 / 30 = 31,67. With 0 days the bases stay blank instead of being divided.
TEST_F(BasesIT, WithoutHistoryThePayslipGivesTheBases) {
    const struct {
        const char* nombre;
        const char* moneda;
        const char* grupo;
        bool parcial;
        double dias;
        const char* prorrata;
        const char* comunes;
        const char* base;
    } casos[] = {
        {"monthly group in pesetas: 95 000 to a multiple of 3 000, over 20 days", "P", "5", false, 20, "5000",
         "90000", "4800"},
        {"part time takes the monthly rule whatever the group", "P", "9", true, 20, "5000", "90000", "4800"},
        {"daily group: the day's base to a multiple of 100", "P", "9", false, 30, "5000", "90000", "3200"},
        {"no days: no base", "P", "5", false, 0, "5000", "90000", ""},
        {"euros round to cents only", "E", "5", false, 30, "50,00", "900,01", "31,67"},
        {"euros, daily group", "E", "9", false, 30, "50,00", "900,01", "31,67"},
    };
    for (const auto& c : casos) {
        // A leave of March 2003 looks for its history in a year that has no database, which forces
        // the payslip's own figures.
        EstadoCalculo e = estado(c.moneda, "10/03/2003", c.parcial);
        e.TotalesNomina(1) = QString(c.comunes);
        e.MatrizIncidencias(1, 1) = QStringLiteral("1");
        e.MatrizIncidencias(1, 6) = QStringLiteral("10/03/2003");
        CalculaBasesIT(empresa.sesion, e, c.dias, c.prorrata, c.grupo);
        EXPECT_EQ(bases(e, 1), QStringList({c.base, c.base, QString::number(c.dias), ""})) << c.nombre;
    }
}

// Types 11 and 12 arrive as numbers, not texts, and their four columns must stay empty. Row 4
// comes after them and after the unused row 3 and is still calculated, so none of these may end
// the pass over the rows.
TEST_F(BasesIT, VacationAndStrikeRowsAreLeftAlone) {
    EstadoCalculo e = estado("E", "10/03/2002", false);
    for (const int fila : {1, 2}) {
        e.MatrizIncidencias(fila, 1) = fila == 1 ? 11.0 : 12.0;
        e.MatrizIncidencias(fila, 6) = QStringLiteral("10/03/2002");
    }
    e.MatrizIncidencias(4, 1) = QStringLiteral("1");
    e.MatrizIncidencias(4, 6) = QStringLiteral("10/03/2002");
    CalculaBasesIT(empresa.sesion, e, 30, {}, QStringLiteral("5"));
    EXPECT_EQ(bases(e, 1), QStringList({"", "", "", ""}));
    EXPECT_EQ(bases(e, 2), QStringList({"", "", "", ""}));
    EXPECT_EQ(bases(e, 4), QStringList({"50,00", "30,00", "28", ""}));
}

// The count is the last day minus the first plus one: 2 to 21 April is 20 days. The other cases
// cross a year's end and take in the 29 February of a leap year.
TEST(CuentaDiasNaturales, BothEndsIncluded) {
    EstadoCalculo e;
    EXPECT_EQ(CuentaDiasNaturales(e, "02/04/2002", "21/04/2002"), 20);
    EXPECT_EQ(CuentaDiasNaturales(e, "30/12/2001", "02/01/2002"), 4);
    EXPECT_EQ(CuentaDiasNaturales(e, "01/02/2000", "29/02/2000"), 29);
}

} // namespace
