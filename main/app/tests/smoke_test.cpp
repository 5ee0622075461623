// Every window the menu opens, shown on a (virtual) X server as a user meets it: a title of its own, a
// control with the focus, no text cut, no control outside its container, and no warning from Qt. With
// TOVEL_SMOKE_SHOTS naming a folder, each window is saved there as a picture to look at.
#include "main/app/menuih.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/printers.h"
#include "testkit/registry.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

QStringList& avisosQt() {
    static QStringList avisos;
    return avisos;
}

void recogeAviso(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo != QtDebugMsg && tipo != QtInfoMsg) avisosQt() << texto;
}

class SmokeTest : public ::testing::Test {
protected:
    SmokeTest() {
        anterior_ = qInstallMessageHandler(recogeAviso);
        avisosQt().clear();
        rt::setClock([] { return QDateTime(QDate(2002, 3, 5), QTime(9, 0)); });
        ventana.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        // The windows that need an active company open for this one.
        records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
    }
    ~SmokeTest() override {
        rt::setClock({});
        qInstallMessageHandler(anterior_);
    }

    // Looks at a window as a person would, once it is on the screen and in front.
    void examina(forms::Ventana& w, const QString& nombre) {
        SCOPED_TRACE(nombre.toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w, 2000);
        QTest::qWait(50); // the first paint
        guardaImagen(w, nombre);

        EXPECT_FALSE(w.windowTitle().trimmed().isEmpty());
        EXPECT_NE(w.windowTitle(), QCoreApplication::applicationName());
        const bool puedeTenerFoco = std::any_of(w.controls().cbegin(), w.controls().cend(),
                                                [](const forms::Control* c) { return c->canTakeFocus(); });
        if (puedeTenerFoco) {
            const forms::Control* activo = w.ActiveControl();
            ASSERT_NE(activo, nullptr);
            EXPECT_TRUE(activo->canTakeFocus()) << activo->Name().toStdString();
            const QWidget* foco = QApplication::focusWidget();
            EXPECT_TRUE(foco && (foco == activo->widget() || activo->widget()->isAncestorOf(foco)))
                << activo->Name().toStdString() << " focus "
                << (foco ? foco->objectName().toStdString() : "none") << " active "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                                 : "none");
        }
        EXPECT_EQ(forms::layoutFaults(w), QStringList());
    }

    void guardaImagen(QWidget& w, const QString& nombre) {
        const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
        if (carpeta.isEmpty()) return;
        QDir().mkpath(carpeta);
        w.grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
    }

    // Closes the menu that a closing window reopens, once its keystrokes have come through.
    void cierraMenus() {
        QTest::qWait(100);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->hide();
    }

    void elige(const char* entrada) {
        cierraMenus();
        ventana.pulsa(QString::fromLatin1(entrada));
    }

    // The settings window a menu entry leaves open over the disabled main window.
    forms::Ventana* ventanaAbierta(const QString& nombre) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nombre && w->isVisible()) return qobject_cast<forms::Ventana*>(w);
        return nullptr;
    }

    QtMessageHandler anterior_ = nullptr;
    testkit::TempRegistry programa{{"Estadol", "Marcoll", "AppLibreriaDoble"}};
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    MENUIH ventana{sesion};
};

TEST_F(SmokeTest, EveryWindowOfTheMenuShowsWhole) {
    examina(ventana, QStringLiteral("MENUIH"));

    const struct {
        const char* entrada;
        const char* ventana;
    } sinEspera[] = {{"mnu_utilidades_empresa_ano_fecha_activos", "EmFema01"},
                     {"mnu_utilidades_datos_generales", "Genema01"},
                     {"mnu_utilidades_traspas096", "Actualiz"}};
    for (const auto& caso : sinEspera) {
        elige(caso.entrada);
        forms::Ventana* ajustes = ventanaAbierta(QString::fromLatin1(caso.ventana));
        ASSERT_NE(ajustes, nullptr) << caso.ventana;
        examina(*ajustes, ajustes->Name());
        ajustes->Unload();
    }

    forms::InterceptModal intercepta([&](forms::Ventana& w) { examina(w, w.Name()); });
    for (const char* entrada : {"mnu_csistema", "mnu_varios_presentador", "Acercade_menu"}) elige(entrada);
    EXPECT_EQ(intercepta.count(), 3);
    elige("mnu_descarga");
    cierraMenus();
    QTest::keyClick(&ventana, Qt::Key_F9, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(intercepta.count(), 5);
    EXPECT_TRUE(mensajes.messages().isEmpty()) << mensajes.prompts().join(u'\n').toStdString();
    EXPECT_EQ(avisosQt(), QStringList());
}

// The general data's hidden frame, which Ctrl+F9 shows.
TEST_F(SmokeTest, GeneralDataHiddenFrameShowsWhole) {
    elige("mnu_utilidades_datos_generales");
    forms::Ventana* datos = ventanaAbierta(QStringLiteral("Genema01"));
    ASSERT_NE(datos, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(datos));
    QTest::keyClick(datos->ActiveControl()->widget(), Qt::Key_F9, Qt::ControlModifier);
    ASSERT_TRUE(datos->control(QStringLiteral("Frame1"), 5).Visible());
    examina(*datos, QStringLiteral("Genema01_ctrl_f9"));
    datos->Unload();
    EXPECT_EQ(avisosQt(), QStringList());
}

} // namespace
} // namespace app::prueba
