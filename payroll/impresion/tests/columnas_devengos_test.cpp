#include "impresion_prueba.h"

#include "payroll/parametrizacion/defectos_parametrizacion.h"

#include <gtest/gtest.h>
#include <span>

namespace impresion_prueba {
namespace {

// The payroll run's concepts, by the column of the payslip each belongs in.
const char* const Salariales[] = {"001", "002", "003", "006", "007", "008", "009", "010", "011",
                                  "012", "013", "014", "015", "016", "017", "170", "172"};
const char* const NoSalariales[] = {"004", "005", "018", "019", "020", "021", "022", "023",
                                    "024", "025", "175", "180", "181", "184", "185"};

// The form's rule between the two accrual columns, in millimetres.
constexpr double Regla = 98;

// A payslip of the run carrying every accrual concept, each with an amount of its own, placed into the
// payslip by the company's layout, the shipped official one.
class ColumnasDevengos : public Impresion {
protected:
    ColumnasDevengos() { ponDefecto(rendak::DefectoOficial, rendak::ParametrosOficial); }

    static QString importeDe(const char* concepto) { return QStringLiteral("%1,11").arg(QString(concepto)); }

    rendak::HojaNomina nominaConTodos() {
        rendak::MatrizConceptosNomina matriz;
        for (const std::span<const char* const> lista :
             {std::span<const char* const>(Salariales), std::span<const char* const>(NoSalariales)})
            for (const char* concepto : lista) {
                const int n = QString(concepto).toInt();
                matriz(n, 2) = QStringLiteral("C%1").arg(concepto);
                matriz(n, 4) = QStringLiteral("A");
                matriz(n, 19) = importeDe(concepto);
            }
        rendak::HojaNomina nomina{"E", "166,386"};
        impresora.Asignar_Matriz(matriz, nomina);
        return nomina;
    }
};

// Every salary concept prints among the salary perceptions and every other accrual in the other column,
// each on a line of its own, whether the payslip goes on the printed form or on blank paper.
TEST_F(ColumnasDevengos, EverySalaryConceptPrintsInTheSalaryColumn) {
    const struct {
        const char* papel;
        void (rendak::ImpresoraNominas::*imprime)(const rendak::ModeloNomina&);
    } papeles[] = {{"form", &rendak::ImpresoraNominas::Imp_Parametros},
                   {"blank paper", &rendak::ImpresoraNominas::Blanco}};
    for (const auto& papel : papeles) {
        SCOPED_TRACE(papel.papel);
        grabadora->clear();
        const rendak::HojaNomina nomina = nominaConTodos();
        (impresora.*papel.imprime)(nomina);
        prn.EndDoc();
        ASSERT_EQ(paginas().size(), 1);
        const printer::RecordedPage pagina = paginas().at(0);
        for (const bool salarial : {true, false}) {
            QList<double> lineas;
            for (const char* concepto : salarial ? std::span<const char* const>(Salariales)
                                                 : std::span<const char* const>(NoSalariales)) {
                const QList<printer::RecordedText> impresos = todos(pagina, importeDe(concepto));
                ASSERT_EQ(impresos.size(), 1) << concepto;
                EXPECT_EQ(impresos[0].xMm() < Regla, salarial) << concepto;
                EXPECT_FALSE(lineas.contains(impresos[0].yMm())) << concepto << " prints over another";
                lineas << impresos[0].yMm();
            }
        }
    }
}

} // namespace
} // namespace impresion_prueba
