/*
 * Opens the modal queries window through CrearConsultas and acts on it from inside an
 * InterceptModal callback, while it is open. The helper abre takes those actions as a function and
 * checks that one window was opened. The tests follow the saved text into CONSUL05.DAT and back,
 * the banner's stay in the window, and the messages shown when the file fails.
 */
#include "advertising/publicidad/tests/prueba_componente.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_box.h"

#include <QDir>
#include <QTest>

namespace publicidad {
namespace {

// The queries window as "Sugerencias" opens it, over the running component.
class Consultas : public PruebaComponente {
protected:
    Consultas() {
        datosDeTres();
        inicia();
    }

    // Opens the window; `haz` runs in it while it is open.
    void abre(const std::function<void(forms::Ventana&)>& haz) {
        // Has to be in place before CrearConsultas is called, as the callback runs during that
        // call.
        forms::InterceptModal intercepta([&](forms::Ventana& w) {
            EXPECT_EQ(w.Name(), "frmConsultas");
            haz(w);
        });
        publicidad.CrearConsultas();
        EXPECT_EQ(intercepta.count(), 1);
    }
    static forms::TextBox& caja(forms::Ventana& w) { return w.get<forms::TextBox>("tbConsulta"); }
};

TEST_F(Consultas, EitherSendButtonSavesTheTextAndSalirLeavesTheFileAsItWas) {
    for (const char* boton : {"cbAhora", "cbLuego"}) {
        SCOPED_TRACE(boton);
        const QString texto = QString("Consulta por ") + boton;
        abre([&](forms::Ventana& w) {
            caja(w).SetText(texto);
            w.control(QString::fromLatin1(boton)).fire(forms::Evento::Click);
            EXPECT_FALSE(w.isVisible()) << "closed by the button";
        });
        // 05 is the code inicia starts with, and the one in the file's name.
        EXPECT_EQ(publicidad.LeerConsultas("05"), texto);
    }
    // At this point the file holds the text of cbLuego, which replaced that of cbAhora in the
    // second round.
    const QByteArray antes = carpeta.readFile("banner/CONSUL05.DAT");
    abre([&](forms::Ventana& w) {
        EXPECT_EQ(caja(w).Text(), "Consulta por cbLuego") << "the saved query shown again";
        caja(w).SetText("No se graba");
        w.control("cbSalir").fire(forms::Evento::Click);
    });
    EXPECT_EQ(carpeta.readFile("banner/CONSUL05.DAT"), antes);
    EXPECT_EQ(mensajes.messages().size(), 0);
}

TEST_F(Consultas, WhileOpenTheWindowHoldsTheBannerAndGivesItBackOnClosing) {
    abre([&](forms::Ventana& w) {
        w.activateWindow();
        // The placement follows the active window, so the tick must wait for the activation to
        // arrive.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        tic("tmrPosicion");
        EXPECT_EQ(dondeBanner(), &w);
        const PosicionPublicidad* posicion = componente.PosicionDe(ManejadorDe(&w));
        ASSERT_NE(posicion, nullptr);
        // The entries are left, top, width and height: 5940 twips wide, with its top 1500 twips
        // less than the window's height.
        EXPECT_EQ((*posicion)[2], 5940);
        EXPECT_EQ((*posicion)[1], w.Height() - 1500);
        w.control("cbSalir").fire(forms::Evento::Click);
        // No tick comes between the click and this check: closing the window itself sends the
        // banner home.
        EXPECT_EQ(dondeBanner(), &oculta());
    });
}

// A queries file that cannot be read or written: the user is told, and no error text stands in the box as
// if it were the saved query, nor is saved as one.
TEST_F(Consultas, AFileThatFailsIsToldAfterEitherButton) {
    // A folder bearing the file's name makes both the reading and the writing fail.
    QDir().mkpath(ruta("CONSUL05.DAT"));
    for (const char* boton : {"cbAhora", "cbLuego"}) {
        SCOPED_TRACE(boton);
        forms::ScriptedMessages vistos;
        abre([&](forms::Ventana& w) {
            EXPECT_EQ(caja(w).Text(), "");
            caja(w).SetText("Una consulta");
            w.control(QString::fromLatin1(boton)).fire(forms::Evento::Click);
        });
        // Two messages a round: one that begins with the error number 75, and the failed sending,
        // which carries the same number inside its own text.
        ASSERT_EQ(vistos.prompts().size(), 2);
        EXPECT_TRUE(vistos.prompts()[0].startsWith("75 ")) << vistos.prompts()[0].toStdString();
        EXPECT_TRUE(vistos.prompts()[1].startsWith("Su consulta no ha sido posible enviarla(75 "))
            << vistos.prompts()[1].toStdString();
        EXPECT_TRUE(vistos.prompts()[1].endsWith("), por favor inténtelo más tarde"));
        EXPECT_EQ(vistos.messages()[1].title, "Error enviando consulta");
    }
}

// Uses the base fixture, where inicia has not been called.
TEST_F(PruebaComponente, StoppedTheQueriesWindowDoesNotOpen) {
    forms::InterceptModal intercepta([](forms::Ventana&) {});
    publicidad.CrearConsultas();
    EXPECT_EQ(intercepta.count(), 0);
}

} // namespace
} // namespace publicidad
