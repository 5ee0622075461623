// The concept catalogue and the formula editors of the agreements library, reached from the menu "Convenio"
// as a user reaches them, with the real library over the program's own data folder.
#include "main/app/menuih.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

class ConvenioTest : public ::testing::Test {
protected:
    ConvenioTest() {
        rt::setClock([] { return QDateTime(QDate(2001, 3, 5), QTime(9, 0)); });
        ventana.Show();
        records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
    }
    ~ConvenioTest() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->hide();
        rt::setClock({});
    }

    QStringList numeros() {
        QStringList lista;
        for (const QStringList& fila : testkit::rowsOf(*sesion.tabla(ranuras::ConceptosNOM), 1))
            lista << fila[0];
        return lista;
    }

    testkit::TempRegistry programa{{"Estadol", "Marcoll", "Pactor", "Vistor", "Lookra"}};
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    MENUIH ventana{sesion};
};

void concepto(forms::Ventana& v, const QString& numero, const QString& normal = {}) {
    testkit::typeInto(v, 1, numero);
    testkit::leaveBox(v);
    if (!normal.isEmpty()) testkit::setBox(v, 2, normal);
}

TEST_F(ConvenioTest, TheConceptCatalogueIsKeptFromItsMenuEntry) {
    QStringList vistas;
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        vistas << v.Name();
        if (v.Name() == QLatin1String("DbGridListaPen")) {
            EXPECT_EQ(v.get<forms::DataGrid>("DBGrid1").RowCount(), 3);
            return;
        }
        ASSERT_EQ(v.Name(), "MConceptosNom");
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
        const std::pair<const char*, const char*> altas[] = {
            {"7", "HORAS EXTRA"}, {"12", "PLUS"}, {"150", "PAGA"}};
        for (const auto& [numero, texto] : altas) {
            concepto(v, numero, texto);
            testkit::press(v, "Grabar");
        }
        concepto(v, "7");
        EXPECT_EQ(testkit::boxText(v, 2), "HORAS EXTRA");
        testkit::setBox(v, 2, "HORAS EXTRAORDINARIAS");
        testkit::press(v, "Grabar");
        concepto(v, "251", "FUERA");
        testkit::press(v, "Grabar");
        concepto(v, "150");
        testkit::press(v, "Borrar");
        concepto(v, "12");
        testkit::press(v, "Borrar");
        testkit::press(v, "Fin");
        EXPECT_EQ(testkit::boxText(v, 1), "150");
        testkit::press(v, "Inicio");
        EXPECT_EQ(testkit::boxText(v, 2), "HORAS EXTRAORDINARIAS");
        concepto(v, "20", "VEINTE");
        testkit::press(v, "Grabar");
        testkit::press(v, "Pendientes");
        testkit::press(v, "Salir");
    });
    ventana.pulsa("mnuconceptosnom");
    EXPECT_EQ(vistas, QStringList({"MConceptosNom", "DbGridListaPen"}));
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"No se puede dar de alta un concepto con codigo mayor a 250",
                           "Los conceptos a partir de 150 estan reservados no pueden ser borrados"}));
    EXPECT_EQ(numeros(), QStringList({"007", "020", "150"}));
}

TEST_F(ConvenioTest, TheFormulaEditorsOpenFromTheirMenuEntries) {
    QStringList vistas;
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        vistas << v.Name() + " " + v.windowTitle();
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
    });
    ventana.pulsa("mnuformulasgenerales");
    ventana.pulsa("mnuformulasempresa");
    EXPECT_EQ(vistas, QStringList({"MFormulasGEN Formulas Generales", "MFormulasEmp Formulas por Empresa"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

} // namespace
} // namespace app::prueba
