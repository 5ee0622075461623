// The TA.2 window reached from the main program's menu entry "Modelo TA2", over a company of 2001 whose
// worker Ana has one situation in its work centre.
#include "empresa_creada.h"
#include "empresa_nominas.h"

#include "main/app/llamada_libreria.h"
#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include "platform/com/registration.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"

#include <QTest>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

const empresa_nominas::Trabajador kAna{"00001",          "GARCIA", "LOPEZ", "ANA", "11111111H",
                                       "OFICIAL ADMIN.", "402",    "",      "",    "12"};

class Ta2 : public ::testing::Test {
protected:
    Ta2() : e("01", "P") {
        for (const char* libreria : {"Estadol", "Altavo", "Vistor"})
            com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary(libreria));
        rt::setClock([] { return QDateTime(QDate(2001, 3, 20), QTime(10, 0)); });
        e.centro();
        e.anadeTrabajador(kAna, 1);
        static_cast<store::Sesion&>(sesion) = e.sesion;
    }
    ~Ta2() override {
        sesion.MiT.assign(session::kRecordsetSlots, nullptr);
        rt::setClock({});
    }

    empresa_nominas::EmpresaNominas e;
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    PantallaAnotada pantalla;
};

// Ana picked from the workers' list, an alta of cause 1 typed and saved: the movement is kept under her
// situation, the date and the codes, with her name and the company's.
TEST_F(Ta2, AnAltaIsRecordedFromTheMenu) {
    QStringList vistas;
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        vistas << v.Name();
        testkit::pickFromLookup([&] { QTest::mouseClick(v.control("Image1", 1).widget(), Qt::LeftButton); },
                                kAna.codigo);
        EXPECT_EQ(testkit::boxText(v, 2), "001");
        testkit::typeInto(v, 3, "010301");
        QTest::mouseClick(v.control("option1", 1).widget(), Qt::LeftButton, {}, QPoint(6, 6));
        testkit::typeInto(v, 5, "1");
        testkit::leaveBox(v);
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    });
    LlamadaLibreria llamada(sesion, pantalla);
    EXPECT_TRUE(llamada.ejecuta(*buscaEntrada(QStringLiteral("mnu_ta2"))));
    EXPECT_EQ(vistas, QStringList{"MTA2"});
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    EXPECT_EQ(mensajes.prompts(), QStringList());

    dao::Recordset& t = *e.sesion.tabla(ranuras::Mta2);
    const std::vector<QStringList> filas = testkit::rowsOf(t, t.Fields().Count(), QStringLiteral("dd/mm/yy"));
    ASSERT_EQ(filas.size(), 1U);
    EXPECT_EQ(filas[0].mid(0, 5), QStringList({"00001", "001", "01/03/01", "MA", "1"}));
    EXPECT_EQ(filas[0].mid(6, 3), QStringList({"ANA", "GARCIA", "LOPEZ"}));
}

} // namespace
} // namespace app::prueba
