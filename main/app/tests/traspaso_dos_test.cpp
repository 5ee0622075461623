// The DOS migration reached from the main menu's entry "Traspaso D.O.S. a Windows" with the real migration
// library: a company of the DOS labour-forms program taken over into a new company, which the main
// program's tables hold once the entry has opened the databases again.
#include "main/app/menuih.h"
#include "migration/dos/tests/entorno_dos.h"
#include "store/schema/campos.h"

#include "platform/files/drive_settings.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/runtime/dates.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/window_actions.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

class TraspasoDosMenu : public ::testing::Test {
protected:
    TraspasoDosMenu() {
        rt::setClock([] { return QDateTime(QDate(2002, 3, 5), QTime(9, 0)); });
        const QString unidad = programa.programFolder() + "C";
        QDir().mkpath(unidad + "/Tolvaran");
        files::setConfiguredDrive(u'C', unidad);
        programa.writeFile(
            "C/Tolvaran/EMPRESAS.ASC",
            traspaso::prueba::registroDos(
                1202, {{1, "001"}, {39, QString::fromUtf8("ASERRADEROS PEÑA, S.A.")}, {195, "A31000001"}}));
        ventana.Show();
    }
    ~TraspasoDosMenu() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->hide();
        rt::setClock({});
    }

    testkit::TempRegistry programa{{"Estadol", "Marcoll", "Traspaso", "Vistor"}};
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    MENUIH ventana{sesion};
};

TEST_F(TraspasoDosMenu, TheEntryOpensTheMigrationWindowAndItsCompanyIsOnFileAfterwards) {
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        ASSERT_EQ(v.Name(), "TrasNom");
        testkit::setBox(v, 1, "1");
        testkit::setBox(v, 2, "3");
        v.get<forms::CheckBox>("Check1", 1).SetValue(1);
        testkit::press(v, "PasoW");
        testkit::press(v, "Salir");
    });
    ventana.pulsa("mnu_tdw");
    ASSERT_EQ(usuario.count(), 1);
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    dao::Recordset& empresas = *sesion.tabla(ranuras::Empresas);
    empresas.Seek("=", QString("00003"));
    ASSERT_FALSE(empresas.NoMatch());
    EXPECT_EQ(empresas.value(campos::Empresas::campo5).toString().trimmed(),
              QString::fromUtf8("ASERRADEROS PEÑA, S.A."));
    dao::Recordset& nominas = *sesion.tabla(ranuras::EmpresasNom);
    nominas.Seek("=", QString("00003"));
    EXPECT_FALSE(nominas.NoMatch());
}

} // namespace
} // namespace app::prueba
