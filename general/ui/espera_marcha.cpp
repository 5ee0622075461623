/*
 * Runs work on a second thread while an application-modal window shows its progress. Ejecuta
 * blocks its caller in a local event loop, where a timer keeps copying the state of the shared
 * Marcha into the window. Cancelling only passes the request to the Marcha; the window stays up
 * until the work returns, and terminada_ then lets it unload.
 */
#include "general/ui/espera_marcha.h"

#include "platform/forms/small_controls.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <exception>

namespace general {

EsperaMarcha::EsperaMarcha(Marcha& marcha, const QString& titulo, bool cancelable, QWidget* parent)
    : Ventana(QStringLiteral("EsperaMarcha"), parent), marcha_(marcha), cancelable_(cancelable) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    SetBorderStyle(3);
    SetCaption(titulo);
    SetStartUpPosition(1);
    build(QStringLiteral("espera_marcha"));
    on("Cancelar", forms::Evento::Click, [this](forms::EventArgs&) { cancela(); });
}

void EsperaMarcha::onLoad() {
    Move(Left(), Top(), 6720, 2640);
    control(QStringLiteral("Cancelar")).SetEnabled(cancelable_);
    muestraEstado();
}

void EsperaMarcha::onUnload(int& cancel) {
    // Closed by the user: a cancel; the window goes once the run has stopped.
    if (terminada_) return;
    // Refuses the unload; when the run is not cancelable, nothing else happens.
    cancel = 1;
    if (cancelable_) cancela();
}

void EsperaMarcha::cancela() {
    marcha_.cancela();
    control(QStringLiteral("Cancelar")).SetEnabled(false);
    control(QStringLiteral("Paso")).setProp(QStringLiteral("Caption"), QStringLiteral("Cancelando..."));
}

void EsperaMarcha::muestraEstado() {
    // Keeps the next timer tick from overwriting "Cancelando...".
    if (marcha_.cancelada()) return;
    const Marcha::Estado estado = marcha_.estado();
    auto& avance = get<forms::ProgressBar>(QStringLiteral("Avance"));
    // A maximum of 0 is the bar of a run whose length is not known.
    avance.SetMax(estado.pasos < 0 ? 0 : std::max(1, estado.pasos));
    // Capped at the maximum: 12 done of 10 steps shows 10.
    avance.SetValue(std::min(estado.hechos, avance.Max()));
    control(QStringLiteral("Paso")).setProp(QStringLiteral("Caption"), estado.texto);
}

void EsperaMarcha::Ejecuta(forms::Ventana& ventana, const QString& titulo, bool cancelable, Marcha& marcha,
                           const std::function<void()>& trabajo) {
    std::exception_ptr fallo;
    std::unique_ptr<QThread> hilo(QThread::create([&] {
        try {
            trabajo();
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is carried
            // over to the calling thread.
            fallo = std::current_exception();
        }
    }));
    EsperaMarcha espera(marcha, titulo, cancelable, &ventana);
    QEventLoop bucle;
    // Queued, so that a thread finishing before exec() starts still ends the loop.
    QObject::connect(hilo.get(), &QThread::finished, &bucle, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer reloj;
    constexpr int Refresco = 100;
    QObject::connect(&reloj, &QTimer::timeout, &espera, [&] { espera.muestraEstado(); });
    espera.Show();
    hilo->start();
    reloj.start(Refresco);
    bucle.exec();
    hilo->wait();
    // Must be set before Unload, which onUnload would otherwise refuse.
    espera.terminada_ = true;
    espera.Unload();
    if (fallo) std::rethrow_exception(fallo);
}

} // namespace general
