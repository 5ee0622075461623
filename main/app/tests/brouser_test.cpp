#include "main/app/animacion_carga.h"
#include "main/app/brouser.h"
#include "platform/forms/browser_view.h"
#include "platform/forms/screen.h"

#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace app {
namespace {

// The pages are the tests' own, so the engine runs without its sandbox, which a container may not allow.
class MotorSinSandbox : public ::testing::Environment {
public:
    void SetUp() override { qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); }
};
const auto* const motorSinSandbox = ::testing::AddGlobalTestEnvironment(new MotorSinSandbox);

constexpr int kEspera = 30000;

// A web server on this machine whose page "Asesorías" comes `retraso` milliseconds after it is asked for,
// or never when the delay is negative.
class ServidorLocal : public QObject {
public:
    explicit ServidorLocal(int retraso) {
        EXPECT_TRUE(servidor_.listen(QHostAddress::LocalHost));
        connect(&servidor_, &QTcpServer::newConnection, this, [this, retraso] {
            while (QTcpSocket* cliente = servidor_.nextPendingConnection()) {
                ++conexiones_;
                if (retraso < 0) continue;
                QTimer::singleShot(retraso, cliente, [cliente] {
                    cliente->write(
                        "HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
                        "<html><head><title>Asesorías</title></head><body>Descargas</body></html>");
                    cliente->disconnectFromHost();
                });
            }
        });
    }
    QString direccion(const QString& maquina = QStringLiteral("127.0.0.1")) const {
        return QStringLiteral("http://%1:%2/Asesorias/").arg(maquina).arg(servidor_.serverPort());
    }
    int conexiones() const { return conexiones_; }

private:
    QTcpServer servidor_;
    int conexiones_ = 0;
};

class BrouserTest : public ::testing::Test {
protected:
    BrouserTest() {
        pagina = dir.filePath("inicio.html");
        QFile f(pagina);
        f.open(QIODevice::WriteOnly);
        f.write("<html><head><title>Inicio</title></head><body>Inicio</body></html>");
        f.close();
        navegador.Load();
    }

    QWidget& boton(int indice) { return *navegador.control("BotonesWeb", indice).widget(); }
    forms::BrowserView& vista() { return navegador.get<forms::BrowserView>("brwWebBrowser"); }
    bool esperaCarga() {
        return QTest::qWaitFor([&] { return !navegador.control("Timer1").Enabled(); }, kEspera);
    }
    // The image of the loading animation the window shows as its icon; 0 for none of them.
    int imagenMostrada() const {
        const QImage icono = navegador.windowIcon().pixmap(32).toImage();
        for (int n = 1; n <= 8; ++n)
            if (icono == imagenCarga(n).pixmap(32).toImage()) return n;
        return 0;
    }

    QTemporaryDir dir;
    QString pagina;
    Brouser navegador;
};

TEST_F(BrouserTest, FillsTheScreenWithThePageUnderTheButtons) {
    navegador.Show();
    EXPECT_EQ(navegador.Left(), 0);
    EXPECT_EQ(navegador.Top(), 0);
    EXPECT_EQ(navegador.Width(), forms::ScreenWidth());
    EXPECT_EQ(navegador.Height(), forms::ScreenHeight());
    const forms::Control& marco = navegador.control("SSPanel1", 0);
    EXPECT_EQ(marco.Top(), 504);
    EXPECT_EQ(marco.Width(), navegador.ScaleWidth());
    EXPECT_EQ(marco.Top() + marco.Height(), navegador.ScaleHeight());
    EXPECT_EQ(vista().Width(), marco.Width() - 144);
    EXPECT_EQ(vista().Height(), marco.Height() - 144);
}

TEST_F(BrouserTest, F10OnAButtonTogglesTheAddressBox) {
    navegador.Show();
    forms::Control& direccion = navegador.control("Pagina");
    EXPECT_FALSE(direccion.Visible());
    QTest::keyClick(&boton(2), Qt::Key_F10);
    EXPECT_TRUE(direccion.Visible());
    QTest::keyClick(&boton(0), Qt::Key_F10);
    EXPECT_FALSE(direccion.Visible());
}

// While the page loads the caption says so and the icon steps through the eight images every tick; once
// loaded the caption is the page's name and the icon keeps the last image shown.
TEST_F(BrouserTest, LoadingShowsTheAnimationAndTheCaptionUntilThePageIsIn) {
    ServidorLocal servidor(3000);
    QList<int> imagenes;
    QStringList captions;
    QObject::connect(&navegador, &QWidget::windowIconChanged, [&] {
        imagenes << imagenMostrada();
        captions << navegador.Caption();
    });
    navegador.navega(servidor.direccion());
    navegador.Show();
    ASSERT_TRUE(esperaCarga());

    ASSERT_GE(imagenes.size(), 9) << "a tick every 150 ms for the 3 s the page takes";
    for (int i = 0; i < imagenes.size(); ++i) EXPECT_EQ(imagenes[i], i % 8 + 1) << i;
    for (const QString& caption : captions)
        EXPECT_TRUE(caption.startsWith("Abriendo la página ")) << caption.toStdString();
    EXPECT_EQ(navegador.Caption(), "Asesorías");
    EXPECT_EQ(imagenMostrada(), imagenes.last());
    EXPECT_EQ(navegador.fotograma(), imagenes.last() % 8);
    EXPECT_FALSE(vista().Busy());
}

TEST_F(BrouserTest, StopStopsTheLoading) {
    ServidorLocal servidor(-1);
    navegador.navega(servidor.direccion());
    navegador.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return navegador.fotograma() >= 2; }, kEspera));
    EXPECT_TRUE(vista().Busy());
    QTest::mouseClick(&boton(2), Qt::LeftButton);
    EXPECT_FALSE(vista().Busy());
    EXPECT_EQ(navegador.Caption(), vista().LocationName());
    ASSERT_TRUE(esperaCarga());
    EXPECT_FALSE(navegador.Caption().startsWith("Abriendo")) << navegador.Caption().toStdString();
}

// An address that cannot be reached ends its loading on the engine's own error page, at that address.
TEST_F(BrouserTest, AnUnreachableAddressEndsOnTheEnginesErrorPage) {
    QTcpServer cerrado;
    ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost));
    const QString direccion = QStringLiteral("http://127.0.0.1:%1/").arg(cerrado.serverPort());
    cerrado.close();
    int completas = 0;
    QObject::connect(&navegador, &QWidget::windowTitleChanged, [&] {
        if (!navegador.Caption().startsWith("Abriendo")) ++completas;
    });
    navegador.navega(direccion);
    navegador.Show();
    ASSERT_TRUE(esperaCarga());
    EXPECT_FALSE(vista().Busy());
    EXPECT_EQ(vista().LocationURL(), direccion);
    EXPECT_FALSE(navegador.Caption().isEmpty());
    EXPECT_GE(completas, 1);
}

// No page looks a host name up: even the name every machine answers for itself, which leads to the local
// server, fails as one that does not exist, and the server is never asked.
TEST_F(BrouserTest, AHostNameIsNeverLookedUp) {
    ServidorLocal servidor(0);
    navegador.navega(servidor.direccion(QStringLiteral("localhost")));
    navegador.Show();
    ASSERT_TRUE(esperaCarga());
    EXPECT_EQ(servidor.conexiones(), 0);
}

TEST_F(BrouserTest, EnterInTheAddressBoxGoesThereAndEmptiesIt) {
    navegador.Show();
    ASSERT_TRUE(esperaCarga()); // nothing to load: the timer stops at its first tick
    QTest::keyClick(&boton(0), Qt::Key_F10);
    forms::Control& direccion = navegador.control("Pagina");
    direccion.setProp("Text", pagina);
    direccion.SetFocus();
    QTest::keyClick(direccion.widget(), Qt::Key_Return);
    EXPECT_EQ(direccion.prop("Text").toString(), "");
    EXPECT_TRUE(navegador.control("Timer1").Enabled());
    ASSERT_TRUE(esperaCarga());
    EXPECT_EQ(navegador.Caption(), "Inicio");
    EXPECT_TRUE(vista().LocationURL().endsWith("inicio.html"));
}

TEST_F(BrouserTest, BackOnTheFirstPageDoesNothingAndExitUnloads) {
    navegador.navega(pagina);
    navegador.Show();
    ASSERT_TRUE(esperaCarga());
    QTest::mouseClick(&boton(0), Qt::LeftButton);
    QTest::qWait(300);
    EXPECT_TRUE(vista().LocationURL().endsWith("inicio.html"));
    EXPECT_FALSE(vista().Busy());
    QTest::mouseClick(&boton(3), Qt::LeftButton);
    EXPECT_FALSE(navegador.isLoaded());
}

// Without the engine's library the view says what is missing in place of the page, and nothing else fails.
TEST(BrouserSinMotor, TheViewSaysTheEngineIsNotInstalled) {
    forms::BrowserView::setEngineLibrary("/no/existe/libforms_web.so");
    Brouser navegador;
    navegador.Load();
    navegador.navega("/no/existe/pagina.html");
    navegador.Show();
    const auto& vista = navegador.get<forms::BrowserView>("brwWebBrowser");
    const QLabel* aviso = vista.findChild<QLabel*>();
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->text(),
              "No está instalado el visor de páginas web: falta el archivo /no/existe/libforms_web.so.");
    EXPECT_FALSE(vista.Busy());
    forms::BrowserView::setEngineLibrary({});
}

} // namespace
} // namespace app
