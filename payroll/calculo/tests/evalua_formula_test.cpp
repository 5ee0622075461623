#include "payroll/calculo/evalua_formula.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;

TEST(ValorFormula, GrammarOfTheFormulas) {
    // Names read A as 2 and B as 5; every other name as 0.
    const auto nombre = [](const QString& n) { return n == "A" ? 2.0 : n == "B" ? 5.0 : 0.0; };
    const struct {
        const char* formula;
        double valor;
    } casos[] = {
        // Precedence: products and quotients first, each level left to right.
        {"2*3*4", 24},
        {"2+3*4", 14},
        {"12/4*3", 9},
        {"10-3+2", 9},
        {"A*B/4", 2.5},
        // Groups, innermost first, with their sign.
        {"2+(1+2)", 5},
        {"(1+1)*(3+4)", 14},
        {"10-(3-5)", 12},
        {"2*(3-5)", -4},
        {"((2+3)*(1+(4-2)))", 15},
        // A missing operand is zero: a leading sign, an operator at the end, two operators together.
        {"-A+B", 3},
        {"-2*3", -6},
        {"2*-3", -3},
        {"(-3)", -3},
        {"2+", 2},
        {"2*", 0},
        {"", 0},
        {"()", 0},
        {"3+()", 3},
        // A quotient by zero is zero and the formula goes on.
        {"7/0+5", 5},
        {"7/(A-2)", 0},
        {"0/0", 0},
        // Numbers: a point or a comma as the decimal mark, reading stops where the number does.
        {"1.5*2", 3},
        {"1,5*2", 3},
        {".5+1", 1.5},
        {"1ANT", 1},
        {" 5", 5},
        // Fifteen significant digits for every intermediate value.
        {"0.1+0.2", 0.3},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(ValorFormula(c.formula, nombre), c.valor) << c.formula;
    EXPECT_EQ(ValorFormula("1/3", nombre), 0.333333333333333);
    EXPECT_EQ(ValorFormula("1/3*3", nombre), 0.999999999999999);
    EXPECT_RAISES(ValorFormula("1E300*1E300", nombre), 6);
}

TEST(ValorFormula, FormulasTheEditorsOnlyWarnAboutHaveAValue) {
    const auto nombre = [](const QString& n) { return n == "A" ? 2.0 : n == "B" ? 5.0 : 0.0; };
    const struct {
        const char* formula;
        double valor;
    } casos[] = {
        // Passed by the editors' check, which compares only the count of parentheses and takes "." for an
        // operator.
        {"A)+(", 2},
        {"A)+(B", 7},
        {"2.(A+1)", 6},
        {"(A+1)2", 6},
        {"(A+1)B", 15},
        // Warned about: parentheses that do not balance, and groups with no operator next to them.
        {"(A+B", 7},
        {"((A+B)*2", 14},
        {"A+B)", 7},
        {"A+B)*2", 12},
        {")(", 0},
        {"2(A+1)", 6},
        {"A(B)", 10},
        {"(A)(B)", 10},
        {"2+3(4)", 14},
        {"((((", 0},
        {"))))", 0},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(ValorFormula(c.formula, nombre), c.valor) << c.formula;
}

// Concept 1 holds 1200,00, 1500,00 and 1500,00 in columns 19, 21 and 23, concept 2 300,00 in all three; N is
// 24 in the worker's column and 31 in the month's; DIT is 6.
EstadoCalculo estadoDeEjemplo(const char* moneda = "E") {
    EstadoCalculo estado;
    estado.fijaMoneda(moneda);
    auto& m = estado.MatrizConceptos;
    m(1, 19) = QStringLiteral("1200,00");
    m(1, 21) = QStringLiteral("1500,00");
    m(1, 23) = QStringLiteral("1500,00");
    for (int c : {19, 21, 23}) m(2, c) = QStringLiteral("300,00");
    estado.VariablesFormula(1, 1) = 24.0;
    estado.VariablesFormula(1, 2) = 31.0;
    estado.VariablesFormula(13, 1) = 6.0;
    estado.VariablesFormula(13, 2) = 6.0;
    return estado;
}

QStringList columnas(const EstadoCalculo& estado, int concepto) {
    QStringList texto;
    for (int c : {19, 21, 23}) texto << estado.MatrizConceptos(concepto, c).toString();
    return texto;
}

TEST(EvaluaFormula, ThreeEvaluationsIntoColumns19_21And23) {
    const struct {
        const char* formula;
        const char* diasParcial;
        QStringList columnas;
    } casos[] = {
        {"C001*N/30", "", {"960,00", "1500,00", "1550,00"}},
        {"(C001+C002)*10/100", "", {"150,00", "180,00", "180,00"}},
        {"C002*DIT/30", "", {"60,00", "60,00", "60,00"}},
        {"C001+C002*2", "", {"1800,00", "2100,00", "2100,00"}},
        {"N", "", {"24,00", "30,00", "31,00"}},
        {"N", "  ", {"24,00", "30,00", "31,00"}},
        {"N", "LMXJV", {"24,00", "31,00", "31,00"}},
        {"2*(3-5)", "", {"", "", ""}},
        {"100-C001", "", {"", "", ""}},
        {"-C001+C002", "", {"", "", ""}},
        {"C001/0+5", "", {"5,00", "5,00", "5,00"}},
        {"C001/0", "", {"", "", ""}},
        {"", "", {"", "", ""}},
        // C1, X001 and C1.5 name concepts 1, 1 and 2; N2 is concept 2, not N; IRPF and SC are concept 0.
        {"C1+X001", "", {"2400,00", "3000,00", "3000,00"}},
        {"C1.5", "", {"300,00", "300,00", "300,00"}},
        {"N2", "", {"300,00", "300,00", "300,00"}},
        {"IRPF+SC+n", "", {"", "", ""}},
        // A concept read while it is being valued holds what the column held before.
        {"C009+1", "", {"1,00", "1,00", "1,00"}},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado = estadoDeEjemplo();
        EvaluaFormula(estado, c.formula, 9, c.diasParcial);
        EXPECT_EQ(columnas(estado, 9), c.columnas) << c.formula;
    }
}

TEST(EvaluaFormula, FormulasTheEditorsCheckPasses) {
    // PS 50 and ANT 10,00 in both columns; SC passes the check but is no variable here: concept 0, empty.
    const struct {
        const char* formula;
        const char* columna19;
    } casos[] = {
        {"(SC+C001)*PS/100", "600,00"},
        {"ANT*1.5", "15,00"},
        {"-5", ""},
        {"N-DIT-DVA", "18,00"},
        {"(ANT+(BON))", "10,00"},
        {"(1.5)", "1,50"},
        {"ANT2", ""},
        {"1ANT", "1,00"},
        {"C5", ""},
        {"ANT)+(", "10,00"},
        {"2.(ANT+1)", "22,00"},
    };
    for (const auto& c : casos) {
        EstadoCalculo estado = estadoDeEjemplo();
        for (int columna : {1, 2}) {
            estado.VariablesFormula(10, columna) = QStringLiteral("50");
            estado.VariablesFormula(12, columna) = QStringLiteral("10,00");
        }
        EvaluaFormula(estado, c.formula, 9, "");
        EXPECT_EQ(estado.MatrizConceptos(9, 19).toString(), c.columna19) << c.formula;
    }
}

TEST(EvaluaFormula, EveryVariableReadsItsRowAndColumn) {
    const char* nombres[] = {"N",   "L",   "LV", "LS", "FIN", "D",   "IRP",
                             "BON", "HTP", "PS", "HC", "ANT", "DIT", "DVA"};
    for (int fila = 1; fila <= 14; ++fila) {
        EstadoCalculo estado;
        estado.fijaMoneda("E");
        for (int f = 1; f <= 14; ++f) {
            estado.VariablesFormula(f, 1) = QStringLiteral("1");
            estado.VariablesFormula(f, 2) = QStringLiteral("2");
        }
        estado.VariablesFormula(fila, 1) = QStringLiteral("12,5"); // texts with a decimal comma
        estado.VariablesFormula(fila, 2) = 7.25;                   // or numbers
        EvaluaFormula(estado, nombres[fila - 1], 3, "LMX");
        EXPECT_EQ(columnas(estado, 3), QStringList({"12,50", "7,25", "7,25"})) << nombres[fila - 1];
    }
    EstadoCalculo vacio;
    vacio.fijaMoneda("E");
    EvaluaFormula(vacio, "BON+10", 3, "");
    EXPECT_EQ(columnas(vacio, 3), QStringList({"10,00", "10,00", "10,00"})) << "an empty variable is zero";
}

TEST(EvaluaFormula, ReferencesSeeLowerConceptsAlreadyValuedAndHigherOnesEmpty) {
    EstadoCalculo estado = estadoDeEjemplo();
    EvaluaFormula(estado, "C007*2", 5, "");
    EXPECT_EQ(columnas(estado, 5), QStringList({"", "", ""}));
    estado.MatrizConceptos(7, 19) = QStringLiteral("10,00");
    EvaluaFormula(estado, "C007*2", 9, "");
    EXPECT_EQ(columnas(estado, 9), QStringList({"20,00", "", ""}));
}

TEST(EvaluaFormula, PesetasRoundToWholeUnits) {
    EstadoCalculo estado = estadoDeEjemplo("P");
    EvaluaFormula(estado, "960.4", 9, "");
    EXPECT_EQ(estado.MatrizConceptos(9, 19).toString(), "960");
    EvaluaFormula(estado, "960.5", 9, "");
    EXPECT_EQ(estado.MatrizConceptos(9, 19).toString(), "961");
}

TEST(EvaluaFormula, WarnedFormulasAreValuedAndOutOfRangeRaises) {
    EstadoCalculo unida = estadoDeEjemplo();
    EvaluaFormula(unida, "(C001+C002", 9, "");
    EXPECT_EQ(columnas(unida, 9), QStringList({"1500,00", "1800,00", "1800,00"}));
    EvaluaFormula(unida, "2(C002)", 9, "");
    EXPECT_EQ(columnas(unida, 9), QStringList({"600,00", "600,00", "600,00"}));

    EstadoCalculo estado = estadoDeEjemplo();
    EXPECT_RAISES(EvaluaFormula(estado, "C999", 9, ""), 9);
    EXPECT_RAISES(EvaluaFormula(estado, "C9999", 9, ""), 9);
    EXPECT_RAISES(EvaluaFormula(estado, "1", 251, ""), 9);
    EXPECT_RAISES(EvaluaFormula(estado, "C001*1000", 9, ""), 6)
        << "1 200 000,00 does not fit nine characters";
}

} // namespace
