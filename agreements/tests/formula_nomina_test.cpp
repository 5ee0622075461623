// A company formula typed in its window is what the payroll run evaluates for the agreement line that names
// it, on the payroll's own fixture: a company built from the shipped templates, run through the real run
// loop.
#include "agreements/m_formulas_emp.h"

#include "empresa_nominas.h"

#include "store/schema/campos.h"
#include "testkit/window_actions.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"

#include <gtest/gtest.h>

namespace pactor::prueba {
namespace {

using namespace empresa_nominas;
namespace hc = campos::HistoricoCon;
namespace cc = campos::ConTrabajadorConceptos;

const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};

TEST(FormulaEnLaNomina, AFormulaTypedInLowerCaseAndSavedWithEscapeIsEvaluatedForItsLine) {
    EmpresaNominas e("01", "P");
    e.centro();
    e.anadeTrabajador(kAna, 1);
    e.lineas("00001", "03", "120000", "500");
    // Concept 020 of March is valued by company formula 01.
    e.anade(ranuras::ConTrabajadorConceptos, {{cc::campo0, "03"},
                                              {cc::campo1, "00001"},
                                              {cc::campo2, "001"},
                                              {cc::campo3, "020"},
                                              {cc::campo4, "DIAS"},
                                              {cc::campo5, "F01"},
                                              {cc::campo6, "A"},
                                              {cc::campo7, "X"}});
    moduloPactor() = {};
    moduloPactor().sesion = e.sesion;
    {
        forms::ApplicationTitleScope titulo{"Pellindo"};
        forms::ScriptedMessages mensajes;
        SesionPactor sesion(moduloPactor());
        MFormulasEmp v(sesion);
        v.Show();
        testkit::typeInto(v, 1, "1");
        testkit::pressKey(v, Qt::Key_Tab);
        testkit::typeInto(v, 2, "Dias del mes");
        testkit::typeInto(v, 3, "n*100");
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    }
    moduloPactor() = {};

    DialogoGrabado dialogo;
    e.ejecuta(e.estado("03"), {"00001"}, dialogo);
    QString importe;
    for (const QStringList& fila : e.filas("HistoricoCon"))
        if (fila[hc::campo1] == "03" && fila[hc::campo2] == "00001" && fila[hc::campo4] == "020")
            importe = fila[hc::campo5];
    EXPECT_EQ(importe, "3100") << "the 31 days of March times 100";
}

} // namespace
} // namespace pactor::prueba
