#include "impresion_prueba.h"

#include "payroll/parametrizacion/parametros_nomina.h"
#include "store/schema/campos.h"

#include <gtest/gtest.h>

namespace impresion_prueba {
namespace {

namespace N = campos::Nomina;
namespace P = rendak::parametros_nomina;

class AsignarMatriz : public Impresion {
protected:
    // The fixture is built anew for each test, so matrix and payslip start without anything from
    // the test before.
    AsignarMatriz() : vacia{"E", "166,386"} {}

    // Fills the three matrix columns these tests rely on: 2 for the text, 4 for the kind and 19
    // for the amount.
    void concepto(int n, const char* clase, const char* importe) {
        matriz(n, 2) = QStringLiteral("CONCEPTO %1").arg(n);
        matriz(n, 4) = QString(clase);
        matriz(n, 19) = QString(importe);
    }
    void lista(const std::map<int, QString>& filas) {
        // The list starts with every field empty, so a row that is not in filas is a blank row of
        // the layout.
        QStringList campos(P::NumeroCampos, QString());
        for (const auto& [fila, codigo] : filas) campos[P::campoFila(fila)] = codigo;
        ponParametros(rendak::ParametrosOficial, P::codifica(campos));
    }
    // Number, text and amount of accrual line k (1 to 32) or of other deduction k (33 to 36).
    QStringList linea(int k) const {
        const int caja = k <= 32 ? N::campo19 + 3 * k : N::campo139 + 3 * (k - 32);
        return {vacia.texto(caja), vacia.texto(caja + 1), vacia.texto(caja + 2)};
    }

    rendak::MatrizConceptosNomina matriz;
    rendak::HojaNomina vacia;
};

TEST_F(AsignarMatriz, TheLayoutDecidesWhichLineEachConceptTakes) {
    concepto(5, "A", "100,00");
    concepto(7, "D", "7,00");
    concepto(9, "X", "9,00");
    concepto(11, "A", "11,00");
    concepto(12, "A", "12,00");
    // Concept 9, of kind X, is listed in row 6 and in row 32 to compare an accrual line with an
    // other-deduction line. Concept 11 has an amount but is not listed. "005" must match matrix
    // row 5, so codes count as numbers.
    lista({{0, "12"}, {2, "005"}, {4, "7"}, {5, "7"}, {6, "9"}, {32, "9"}});
    impresora.Asignar_Matriz(matriz, vacia);
    EXPECT_EQ(linea(1), QStringList({"12", "CONCEPTO 12", "12,00"})) << "a code with leading blanks";
    EXPECT_EQ(linea(3), QStringList({"5", "CONCEPTO 5", "100,00"}));
    EXPECT_EQ(vacia.texto(N::campo28), "5") << "slot 3 is boxes 28 to 30";
    EXPECT_EQ(linea(5), linea(6)) << "a concept listed twice fills both lines";
    EXPECT_EQ(linea(5)[2], "7,00");
    EXPECT_EQ(linea(7), QStringList({"", "", ""})) << "an accrual row takes only accruals and deductions";
    EXPECT_EQ(linea(33), QStringList({"9", "CONCEPTO 9", "9,00"})) << "an other-deduction row takes any kind";
    for (int k = 1; k <= 36; ++k) EXPECT_NE(linea(k)[0], "11") << "an unlisted concept takes no line";
    EXPECT_EQ(linea(2), QStringList({"", "", ""})) << "a blank row is concept 0, which has no amount";
}

TEST_F(AsignarMatriz, ABlankRowTakesConceptZeroWhenItHasAnAmount) {
    concepto(0, "A", "1,00");
    lista({{0, "5"}});
    impresora.Asignar_Matriz(matriz, vacia);
    EXPECT_EQ(linea(2), QStringList({"0", "CONCEPTO 0", "1,00"}));
    EXPECT_EQ(linea(1), QStringList({"", "", ""}));
}

// A number the concept box takes beyond the payroll's concepts names none: its line stays empty and the
// others are placed.
TEST_F(AsignarMatriz, ANumberBeyondTheMatrixTakesNoLineAndNoLayoutWarns) {
    // No layout is stored yet at this point, so this call must give the one warning; the second
    // call runs after lista.
    impresora.Asignar_Matriz(matriz, vacia);
    EXPECT_EQ(avisos, QStringList{rendak::ImpresoraNominas::SinParametrizacion(rendak::ParametrosOficial)});
    concepto(5, "A", "5,00");
    lista({{2, "251"}, {3, "999"}, {4, "005"}});
    impresora.Asignar_Matriz(matriz, vacia);
    EXPECT_EQ(linea(3), QStringList({"", "", ""}));
    EXPECT_EQ(linea(4), QStringList({"", "", ""}));
    EXPECT_EQ(linea(5), QStringList({"5", "CONCEPTO 5", "5,00"}));
}

} // namespace
} // namespace impresion_prueba
