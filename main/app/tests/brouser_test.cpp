#include "main/app/brouser.h"
#include "platform/forms/browser_view.h"
#include "testkit/printers.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace app {
namespace {

class BrouserTest : public ::testing::Test {
protected:
    BrouserTest() {
        pagina = dir.filePath("inicio.html");
        QFile f(pagina);
        f.open(QIODevice::WriteOnly);
        f.write("<html><body>Inicio</body></html>");
        f.close();
        navegador.Show();
    }

    QWidget& boton(int indice) { return *navegador.control("BotonesWeb", indice).widget(); }
    void tic() { QTest::qWait(200); }

    QTemporaryDir dir;
    QString pagina;
    Brouser navegador;
};

TEST_F(BrouserTest, F10OnAButtonTogglesTheAddressBox) {
    forms::Control& direccion = navegador.control("Pagina");
    EXPECT_FALSE(direccion.Visible());
    QTest::keyClick(&boton(2), Qt::Key_F10);
    EXPECT_TRUE(direccion.Visible());
    QTest::keyClick(&boton(0), Qt::Key_F10);
    EXPECT_FALSE(direccion.Visible());
}

TEST_F(BrouserTest, EnterInTheAddressBoxGoesThereAndEmptiesIt) {
    QTest::keyClick(&boton(0), Qt::Key_F10);
    forms::Control& direccion = navegador.control("Pagina");
    direccion.setProp("Text", pagina);
    direccion.SetFocus();
    QTest::keyClick(direccion.widget(), Qt::Key_Return);
    EXPECT_EQ(direccion.prop("Text").toString(), "");
    tic();
    EXPECT_TRUE(navegador.Caption().endsWith("inicio.html")) << navegador.Caption().toStdString();
    EXPECT_FALSE(navegador.control("Timer1").Enabled());
}

TEST_F(BrouserTest, BackOnTheFirstPageDoesNothingAndExitUnloads) {
    navegador.navega(pagina);
    QTest::mouseClick(&boton(0), Qt::LeftButton);
    EXPECT_TRUE(navegador.get<forms::BrowserView>("brwWebBrowser").LocationURL().endsWith("inicio.html"));
    QTest::mouseClick(&boton(3), Qt::LeftButton);
    EXPECT_FALSE(navegador.isLoaded());
}

} // namespace
} // namespace app
