/*
 * Checks how CalculaConceptos loads a worker's concept lines into MatrizConceptos, values them by
 * their kind against the payslip's calendar, and in arrears takes off what the normal payslip had
 * paid. The small builders make rows for three year tables: lines, variable incidents and amounts
 * paid before. The fixture opens the company's formulas in their session slot first, since the F
 * lines depend on them. The tests then write the year databases, call the function on a prepared
 * state and compare the amount columns of its rows.
 */
#include "datos_calculo.h"
#include "payroll/calculo/calcula_conceptos.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;
using datos_calculo::fila;

// A concept line of worker 00007, situation 002.
testkit::Row linea(const char* mes, const char* numero, const char* tipo, const char* importe,
                   bool prorrata = false) {
    // Column 18 marks a line PRO with an X, which lets the salary percentage apply to it; column
    // 19 holds the amount.
    return fila({{0, mes},
                 {1, "00007"},
                 {2, "002"},
                 {3, numero},
                 {4, "TEXTO"},
                 {5, tipo},
                 {6, "A"},
                 {18, prorrata ? "X" : ""},
                 {19, importe}});
}

testkit::Row incidencia(const char* mes, const char* concepto, const char* importe, const char* unidades) {
    // The amount here takes the place of the one on the VAR line, and empty units mean that it is
    // paid once.
    return fila({{0, mes},
                 {1, "00007"},
                 {2, "NOMBRE"},
                 {3, "002"},
                 {4, concepto},
                 {5, "TEXTO"},
                 {6, importe},
                 {7, unidades}});
}

// The three amounts are named after the columns of MatrizConceptos they are set against, while the
// table keeps them in columns 5 to 7.
testkit::Row pagado(const char* tipo, const char* mes, const char* concepto, const char* c19, const char* c21,
                    const char* c23, const char* moneda) {
    return fila({{0, tipo},
                 {1, mes},
                 {2, "00007"},
                 {3, "002"},
                 {4, concepto},
                 {5, c19},
                 {6, c21},
                 {7, c23},
                 {8, moneda}});
}

class Conceptos : public ::testing::Test {
protected:
    void SetUp() override {
        // Formula 01 is the only one there is, so a line of kind F09 finds nothing.
        auto base = empresa.empresa({{"FormulasEmp", {fila({{0, "01"}, {1, "DOBLE"}, {2, "C001*2"}})}}});
        empresa.sesion.MiT[ranuras::FormulasEmp] = base->OpenRecordset("FormulasEmp", dao::dbOpenTable);
    }

    // Columns 17, 18, 19, 21 and 23 of a row.
    static QStringList importes(const EstadoCalculo& estado, int concepto) {
        // The order of the expected lists: the unit amount, the units, the amount due for the
        // worker's days, then two amounts for the full month. Those two can differ for kind N:
        // without part-time days column 21 takes 30 days and column 23 the real ones, 300,00 and
        // 310,00 in a month of 31.
        QStringList texto;
        for (int c : {17, 18, 19, 21, 23}) texto << estado.MatrizConceptos(concepto, c).toString();
        return texto;
    }

    datos_calculo::Empresa empresa;
};

TEST_F(Conceptos, EachKindValuedAgainstThePayslipsCalendar) {
    // A TM amount is shared out in thirtieths, 16 days giving 1500,00 / 30 x 16 = 800,00, yet the
    // full 28 days of February pay it whole. Part-time days switch it to the real month, 1500,00 x
    // 10 / 31 = 483,87, and with a month of 0 days column 19 stays blank. The percentage changes
    // the unit amount before the days multiply it: 10,00 at 50,5 is 5,05, and 31 days make 156,55.
    // Pesetas round the products and not the unit: 1000,4 x 31 is 31012.
    const struct {
        const char* nombre;
        const char* moneda;
        const char* mes;
        testkit::Row linea;
        double diasTrabajador; // row 1 (row 2 for L), column 1 of the calendar
        double diasMes;        // the same row, column 2
        const char* diasParcial;
        const char* porcentaje;
        QStringList importes;
    } casos[] = {
        {"N, all month",
         "E",
         "05",
         linea("05", "001", "N", "10,00"),
         31,
         31,
         "",
         "",
         {"10,00", "31", "310,00", "300,00", "310,00"}},
        {"N, part-time days: the month's days",
         "E",
         "05",
         linea("05", "001", "N", "10,00"),
         31,
         31,
         "LMXJV",
         "",
         {"10,00", "31", "310,00", "310,00", "310,00"}},
        {"N, blanks are no part-time days",
         "E",
         "05",
         linea("05", "001", "N", "10,00"),
         20,
         31,
         "  ",
         "",
         {"10,00", "20", "200,00", "300,00", "310,00"}},
        {"TM from the 16th of a 31-day month",
         "E",
         "05",
         linea("05", "001", "TM", "1500,00"),
         16,
         31,
         "",
         "",
         {"1500,00", "", "800,00", "1500,00", "1500,00"}},
        {"TM all of February",
         "E",
         "02",
         linea("02", "001", "TM", "1500,00"),
         28,
         28,
         "",
         "",
         {"1500,00", "", "1500,00", "1500,00", "1500,00"}},
        {"TM, part-time: the month's real days",
         "E",
         "05",
         linea("05", "001", "TM", "1500,00"),
         10,
         31,
         "10",
         "",
         {"1500,00", "", "483,87", "1500,00", "1500,00"}},
        {"TM, part-time and no days in the month",
         "E",
         "05",
         linea("05", "001", "TM", "1500,00"),
         10,
         0,
         "10",
         "",
         {"1500,00", "", "", "1500,00", "1500,00"}},
        {"L",
         "E",
         "05",
         linea("05", "001", "L", "50,00"),
         20,
         22,
         "",
         "",
         {"50,00", "20", "1000,00", "1100,00", "1100,00"}},
        {"FI marked PRO takes the salary percentage",
         "E",
         "05",
         linea("05", "001", "FI", "1000,00", true),
         0,
         0,
         "",
         "50",
         {"500,00", "", "500,00", "500,00", "500,00"}},
        {"FI not marked PRO",
         "E",
         "05",
         linea("05", "001", "FI", "1000,00"),
         0,
         0,
         "",
         "50",
         {"1000,00", "", "1000,00", "1000,00", "1000,00"}},
        {"N marked PRO, percentage with a decimal comma",
         "E",
         "05",
         linea("05", "001", "N", "10,00", true),
         31,
         31,
         "",
         "50,5",
         {"5,05", "31", "156,55", "151,50", "156,55"}},
        {"VAR: units times the incident's amount",
         "E",
         "05",
         linea("05", "020", "VAR", "1,00"),
         0,
         0,
         "",
         "",
         {"20,00", "3", "60,00", "60,00", "60,00"}},
        {"VAR without units",
         "E",
         "05",
         linea("05", "021", "VAR", ""),
         0,
         0,
         "",
         "",
         {"45,00", "", "45,00", "45,00", "45,00"}},
        {"VAR with a negative amount",
         "E",
         "05",
         linea("05", "022", "VAR", ""),
         0,
         0,
         "",
         "",
         {"-5,00", "", "", "", ""}},
        {"VAR without an incident",
         "E",
         "05",
         linea("05", "023", "VAR", "7,00"),
         0,
         0,
         "",
         "",
         {"", "", "", "", ""}},
        {"an empty kind is loaded and not valued",
         "E",
         "05",
         linea("05", "001", "", "12,00"),
         0,
         0,
         "",
         "",
         {"12,00", "", "", "", ""}},
        {"pesetas have no decimals",
         "P",
         "05",
         linea("05", "001", "N", "1000,4"),
         31,
         31,
         "",
         "",
         {"1000,4", "31", "31012", "30012", "31012"}},
    };
    for (const auto& c : casos) {
        // The April line is numbered 001 like the line of many cases and would take its row if the
        // month were not checked. Incident 023 stands in April too, so the VAR line of May finds
        // none and loses even its own 7,00.
        empresa.anio("02", {{"ConTrabajadorConceptos", {c.linea, linea("04", "001", "FI", "9,00")}},
                            {"TIncidenciasVar",
                             {incidencia("05", "020", "20,00", "3"), incidencia("05", "021", "45,00", ""),
                              incidencia("05", "022", "-5,00", ""), incidencia("04", "023", "8,00", "")}},
                            {"HistoricoCon", {}}});
        EstadoCalculo estado = datos_calculo::estado(c.moneda, c.mes, "02");
        // Kind L takes its days from calendar row 2; the other kinds in these cases use row 1 or
        // no days at all.
        const int fila = c.linea[5].toString() == "L" ? 2 : 1;
        estado.CalendarioPeriodo(fila, 1) = c.diasTrabajador;
        estado.CalendarioPeriodo(fila, 2) = c.diasMes;
        CalculaConceptos(empresa.sesion, estado, c.diasParcial, c.porcentaje);
        const int concepto = EstadoCalculo::filaConcepto(c.linea[3].toString());
        EXPECT_EQ(importes(estado, concepto), c.importes) << c.nombre;
    }
}

TEST_F(Conceptos, DaysOfEachKindComeFromTheirCalendarRow) {
    empresa.anio("02", {{"ConTrabajadorConceptos",
                         {linea("05", "001", "LV", "10,00"), linea("05", "002", "LS", "10,00"),
                          linea("05", "003", "FIN", "10,00"), linea("05", "004", "D", "10,00")}}});
    EstadoCalculo estado = datos_calculo::estado("E", "05", "02");
    // Row f gives f days worked and f + 10 in the month, so the amounts at 10,00 a day tell which
    // row was read: 30,00 and 130,00 mean row 3 for LV, while LS, FIN and D read rows 4, 6 and 7.
    for (int f = 1; f <= 7; ++f) {
        estado.CalendarioPeriodo(f, 1) = static_cast<double>(f);
        estado.CalendarioPeriodo(f, 2) = QString::number(f + 10); // a count may be numeric text
    }
    CalculaConceptos(empresa.sesion, estado, "", "");
    EXPECT_EQ(importes(estado, 1).mid(2), QStringList({"30,00", "130,00", "130,00"}));
    EXPECT_EQ(importes(estado, 2).mid(2), QStringList({"40,00", "140,00", "140,00"}));
    EXPECT_EQ(importes(estado, 3).mid(2), QStringList({"60,00", "160,00", "160,00"}));
    EXPECT_EQ(importes(estado, 4).mid(2), QStringList({"70,00", "170,00", "170,00"}));
}

TEST_F(Conceptos, LinesLoadByTheirNumberAndFormulasSeeTheLowerOnes) {
    empresa.anio("02", {{"ConTrabajadorConceptos",
                         {linea("05", "007", "FI", "1,00"), linea("05", "7", "FI", "2,00"),
                          linea("05", "000", "FI", "5,00"), linea("05", "001", "FI", "100,00"),
                          linea("05", "002", "F01", ""), linea("05", "003", "F09", "")}}});
    EstadoCalculo estado = datos_calculo::estado("E", "05", "02");
    estado.MatrizConceptos(100, 1) = QStringLiteral("100"); // cleared first
    CalculaConceptos(empresa.sesion, estado, "", "");
    EXPECT_EQ(estado.MatrizConceptos(7, 1).toString(), "7") << "the line read last";
    EXPECT_EQ(importes(estado, 7).mid(2), QStringList({"2,00", "2,00", "2,00"}));
    EXPECT_EQ(estado.MatrizConceptos(0, 17).toString(), "5,00");
    EXPECT_TRUE(estado.MatrizConceptos(0, 19).isEmpty()) << "row 0 is never valued";
    EXPECT_EQ(importes(estado, 2).mid(2), QStringList({"200,00", "200,00", "200,00"}))
        << "formula 01: C001*2";
    EXPECT_EQ(importes(estado, 3).mid(2), QStringList({"", "", ""})) << "formula 09 does not exist";
    EXPECT_TRUE(estado.MatrizConceptos(100, 1).isEmpty());

    empresa.anio("02", {{"ConTrabajadorConceptos", {linea("05", "251", "FI", "1,00")}}});
    // A concept number beyond the rows of the matrix raises error 9 and is not passed over.
    EXPECT_RAISES(CalculaConceptos(empresa.sesion, estado, "", ""), 9);
}

// Arrears of March 2002 under the agreement of December 2001: the lines come from the year 01 database, what
// March's normal payslip paid and March's variable incidents from the year 02 database.
TEST_F(Conceptos, ArrearsNetWhatTheNormalPayslipOfTheirOwnYearPaid) {
    // This year serves for the lines of the reference month. Its March line, its incident of
    // 999,00 and its payments of 300,00 are there to be ignored: netting against them would leave
    // concept 1 with 10,00 instead of 60,00.
    empresa.anio("01", {{"ConTrabajadorConceptos",
                         {linea("12", "001", "N", "10,00"), linea("12", "002", "FI", "80,00"),
                          linea("12", "003", "F01", ""), linea("12", "004", "VAR", ""),
                          linea("03", "005", "FI", "1,00")}},
                        {"TIncidenciasVar", {incidencia("03", "004", "999,00", "")}},
                        {"HistoricoCon", {pagado("1 ", "03", "001", "300,00", "300,00", "300,00", "E")}}});
    // The March rows of kind "1 " are what is netted; the arrears row of kind "30" and the April
    // row, 100,00 each, would otherwise lower concept 1 further. Concept 2 was paid in pesetas and
    // has to be converted before it is compared.
    empresa.anio("02", {{"ConTrabajadorConceptos", {linea("03", "006", "FI", "1,00")}},
                        {"TIncidenciasVar", {incidencia("03", "004", "15,00", "")}},
                        {"HistoricoCon",
                         {pagado("1 ", "03", "001", "250,00", "300,00", "310,00", "E"),
                          pagado("1 ", "03", "002", "20000", "20000", "20000", "P"),
                          pagado("1 ", "03", "003", "1,00", "1,00", "1,00", "E"),
                          pagado("1 ", "03", "004", "5,00", "5,00", "5,00", "E"),
                          pagado("1 ", "03", "010", "7,00", "", "", "E"),
                          pagado("30", "03", "001", "100,00", "100,00", "100,00", "E"),
                          pagado("1 ", "04", "001", "100,00", "100,00", "100,00", "E")}}});
    EstadoCalculo estado = datos_calculo::estado("E", "03", "02");
    // The reference month and year pick the lines; the state's own month, March 2002, picks the
    // incidents and the payments.
    estado.MesConvenioRef = "12";
    estado.AnioConvenioRef = "01";
    estado.CalendarioPeriodo(1, 1) = 31.0;
    estado.CalendarioPeriodo(1, 2) = 31.0;
    CalculaConceptos(empresa.sesion, estado, "", "");

    // Concept 1 is due 31 x 10,00 = 310,00 and 250,00 was paid, leaving 60,00. Columns 21 and 23
    // equal what was paid, and a difference of nothing is blank.
    EXPECT_EQ(importes(estado, 1).mid(2), QStringList({"60,00", "", ""}));
    EXPECT_EQ(estado.MatrizConceptos(2, 20).toString(), "100,00") << "20 000 pesetas at 200";
    EXPECT_EQ(importes(estado, 2).mid(2), QStringList({"", "", ""})) << "paid more than now due: empty";
    EXPECT_EQ(importes(estado, 3).mid(2), QStringList({"120,00", "", ""}))
        << "twice concept 1 as netted, without taking off what the formula's own line was paid";
    // The incident of 2002 gives 15,00, less the 5,00 paid; the unit amount in column 17 is not
    // netted.
    EXPECT_EQ(importes(estado, 4), QStringList({"15,00", "", "10,00", "10,00", "10,00"}));
    // Column 20 holds what was paid before for column 19, and is loaded even for a concept without
    // a line.
    EXPECT_EQ(estado.MatrizConceptos(10, 20).toString(), "7,00");
    EXPECT_FALSE(estado.lineaPresente(10)) << "paid before, but no line now";
    EXPECT_FALSE(estado.lineaPresente(5)) << "the reference month's lines only";
    EXPECT_FALSE(estado.lineaPresente(6));
}

TEST(LeeIncidenciaVariable, TheIncidentOfTheMonthWorkerSituationAndConcept) {
    datos_calculo::Empresa empresa;
    auto base = empresa.anio("02", {{"TIncidenciasVar", {incidencia("05", "004", "15,00", "2")}}});
    auto tabla = base->OpenRecordset("TIncidenciasVar", dao::dbOpenTable);
    // The test sets the index over month, worker, situation and concept before handing the table
    // over.
    tabla->setIndex("ICampo0_1_3_4");
    EstadoCalculo estado = datos_calculo::estado("E", "05", "02");
    IncidenciaVariable v = LeeIncidenciaVariable(*tabla, estado, "004");
    EXPECT_EQ(QStringList({v.Importe, v.Unidades}), QStringList({"15,00", "2"}));
    // Here 4 does not find 004, although as line numbers 7 and 007 reach the same row of
    // MatrizConceptos.
    v = LeeIncidenciaVariable(*tabla, estado, "4");
    EXPECT_EQ(QStringList({v.Importe, v.Unidades}), QStringList({"", ""})) << "compared as texts";
    estado.MesCalculo = "06";
    v = LeeIncidenciaVariable(*tabla, estado, "004");
    EXPECT_EQ(QStringList({v.Importe, v.Unidades}), QStringList({"", ""}));
}

} // namespace
