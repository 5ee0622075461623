// An incident entered in its window changes the payslip that the payroll run computes for its month, on the
// payroll's own fixture: a company built from the shipped templates, run through the real run loop.
#include "employees/incidencias_ventanas/m_incidencias.h"
#include "employees/incidencias_ventanas/m_incidencias_var.h"

#include "empresa_nominas.h"
#include "entorno_incidencias.h"

#include "store/schema/campos.h"

#include <QTest>
#include <map>

namespace obrant::prueba {
namespace {

using namespace empresa_nominas;
namespace hc = campos::HistoricoCon;
namespace cc = campos::ConTrabajadorConceptos;

const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};

// The peseta company of 2001 with worker 00001 paid in March: base salary 001 of 120000 a month, transport
// 004 of 500 a working day, and concept 010 paid as the month's variable incident says.
class IncidenciasEnLaNomina : public ::testing::Test {
protected:
    IncidenciasEnLaNomina() : e("01", "P") {
        e.centro();
        e.anadeTrabajador(kAna, 1);
        e.lineas("00001", "03", "120000", "500");
        e.anade(ranuras::ConTrabajadorConceptos, {{cc::campo0, "03"},
                                                  {cc::campo1, "00001"},
                                                  {cc::campo2, "001"},
                                                  {cc::campo3, "010"},
                                                  {cc::campo4, "PRIMA"},
                                                  {cc::campo5, "VAR"},
                                                  {cc::campo6, "A"},
                                                  {cc::campo7, "X"}});
    }

    // Runs March and gives each line of worker 00001's payslip: the concept's amount for the period.
    std::map<QString, QString> nomina() {
        DialogoGrabado dialogo;
        e.ejecuta(e.estado("03"), {"00001"}, dialogo);
        std::map<QString, QString> lineas;
        for (const QStringList& fila : e.filas("HistoricoCon"))
            if (fila[hc::campo1] == "03" && fila[hc::campo2] == "00001")
                lineas[fila[hc::campo4]] = fila[hc::campo5];
        return lineas;
    }

    EmpresaNominas e;
    general::SesionLibreria sesion{e.sesion};
    forms::ApplicationTitleScope titulo{"Obrant"};
    forms::ScriptedMessages mensajes;
};

TEST_F(IncidenciasEnLaNomina, ASickLeaveEnteredInItsWindowTakesItsDaysOffTheMonthsPay) {
    const std::map<QString, QString> antes = nomina();
    EXPECT_EQ(antes.at("001"), "120000");
    EXPECT_EQ(antes.at("004"), "13000"); // 26 working days: March 2001 less its Sundays and the centre's 19th

    MIncidencias v(ClaseIncidencia::Baja, sesion);
    v.Show();
    testkit::typeInto(v, 1, "1");
    testkit::pressKey(v, Qt::Key_Tab);
    QTest::keyClicks(v.ActiveControl()->widget()->focusWidget(), "1");
    testkit::typeInto(v, 4, "050301");
    testkit::typeInto(v, 5, "140301");
    testkit::press(v, "Grabar");
    v.Salir();

    const std::map<QString, QString> despues = nomina();
    EXPECT_EQ(despues.at("001"), "84000"); // 120000 for the 21 days out of the ten-day leave
    EXPECT_EQ(despues.at("004"), "8500");  // 17: the leave from Monday 5 to Wednesday 14 holds 9 of them
}

TEST_F(IncidenciasEnLaNomina, AVariableConceptEnteredInItsWindowIsPaidInItsMonth) {
    EXPECT_EQ(nomina().count("010"), 0u) << "no incident, no amount";

    MIncidenciasVar v(sesion);
    v.Show();
    const std::pair<int, QString> cajas[] = {{1, "3"}, {2, "1"}, {4, "1"}, {5, "10"}, {7, "2500"}, {8, "3"}};
    for (const auto& [indice, valor] : cajas) {
        testkit::typeInto(v, indice, valor);
        testkit::pressKey(v, Qt::Key_Tab);
    }
    testkit::press(v, "Grabar");
    v.Salir();

    EXPECT_EQ(nomina().at("010"), "7500"); // 3 units of 2500
}

} // namespace
} // namespace obrant::prueba
