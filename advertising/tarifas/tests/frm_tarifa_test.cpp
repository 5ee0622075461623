#include "platform/com/create_object.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"
#include "platform/forms/screen.h"
#include "platform/forms/static_controls.h"
#include "session/cls_publicidad.h"
#include "testkit/desktop_recorder.h"
#include "testkit/registry.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The price list through its class, as the menu creates it.
class Tarifas : public ::testing::Test {
protected:
    Tarifas() { testkit::desktopAddresses().clear(); }

    testkit::TempRegistry programa{{"Tarifas"}};
    std::shared_ptr<session::ClsTarifas> tarifas =
        com::CreateObject<session::ClsTarifas>(QString::fromLatin1(session::kTarifasProgId));
};

TEST_F(Tarifas, OnlyTheExactNameOpensTheWindow) {
    QStringList abiertas;
    forms::InterceptModal intercepta([&](forms::Ventana& w) {
        abiertas << w.Name();
        w.control("Command1").fire(forms::Evento::Click);
    });
    for (const char* nombre : {"frmtarifa", "FRMTARIFA", "", "FrmTarifa "}) tarifas->Carga_Formulario(nombre);
    EXPECT_EQ(abiertas, QStringList());
    tarifas->Carga_Formulario("FrmTarifa");
    EXPECT_EQ(abiertas, QStringList{"FrmTarifa"});
}

TEST_F(Tarifas, TheWindowStandsCentredWithItsTwoLinksToTheMakersSite) {
    bool cerrada = false;
    forms::InterceptModal intercepta([&](forms::Ventana& w) {
        EXPECT_NEAR(w.Left(), (forms::ScreenWidth() - 9576) / 2, 15) << "to the pixel";
        EXPECT_NEAR(w.Top(), (forms::ScreenHeight() - 7176) / 2, 15);
        EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint) << "no title bar to move it by";
        EXPECT_EQ(w.get<forms::Label>("LblTexto", 32).Caption(), session::kTelefonoClientes + ".");
        EXPECT_EQ(w.get<forms::Label>("LblSer").Caption(), session::kSitioFabricante);
        EXPECT_EQ(w.get<forms::Label>("LblTexto", 19).Caption(), "Pellindo Dastro");
        for (const char* etiqueta : {"LblAtencion", "LblSer", "Label1"})
            w.control(QString::fromLatin1(etiqueta)).fire(forms::Evento::Click);
        EXPECT_TRUE(w.isVisible()) << "the links leave it open";
        w.control("Command1").fire(forms::Evento::Click);
        cerrada = !w.isVisible();
    });
    tarifas->Carga_Formulario("FrmTarifa");
    EXPECT_TRUE(cerrada);
    EXPECT_EQ(testkit::desktopAddresses(),
              (QList<QUrl>{QUrl("http://www.vantrel.es/remoto/altas/altacontrato.asp"),
                           QUrl("http://www.vantrel.es")}));
}

} // namespace
