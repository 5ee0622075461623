/*
 * Runs a job on a second thread while the calling one keeps a modal window alive in a local event
 * loop. Both share one Marcha: the window polls it for progress and leaves a cancel in it. An
 * error of the job is carried over and raised again after the window has gone.
 */
#include "utilities/copiant/espera_copia.h"

#include "platform/forms/small_controls.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <exception>

namespace copiant {

EsperaCopia::EsperaCopia(Marcha& marcha, const QString& titulo, bool cancelable, QWidget* parent)
    : Ventana(QStringLiteral("EsperaCopia"), parent), marcha_(marcha), cancelable_(cancelable) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    SetBorderStyle(3);
    SetCaption(titulo);
    SetStartUpPosition(1);
    build(QStringLiteral("espera_copia"));
    on("Cancelar", forms::Evento::Click, [this](forms::EventArgs&) { cancela(); });
}

void EsperaCopia::onLoad() {
    Move(Left(), Top(), 6720, 2400);
    control(QStringLiteral("Cancelar")).SetEnabled(cancelable_);
    muestraEstado();
}

void EsperaCopia::onUnload(int& cancel) {
    // Closed by the user: a cancel; the window goes once the run has stopped.
    if (terminada_) return;
    // The close is refused while the job runs, since it still uses the Marcha; with no cancel
    // allowed, nothing else happens.
    cancel = 1;
    if (cancelable_) cancela();
}

void EsperaCopia::cancela() {
    marcha_.cancela();
    control(QStringLiteral("Cancelar")).SetEnabled(false);
    control(QStringLiteral("Paso")).setProp(QStringLiteral("Caption"), QStringLiteral("Cancelando..."));
}

void EsperaCopia::muestraEstado() {
    // Otherwise the next tick would write the step over "Cancelando...".
    if (marcha_.cancelada()) return;
    const Marcha::Estado estado = marcha_.estado();
    auto& avance = get<forms::ProgressBar>(QStringLiteral("Avance"));
    // With 0 steps the maximum is 1; with 3 steps and 4 done, the bar stays at 3.
    avance.SetMax(std::max(1, estado.pasos));
    avance.SetValue(std::min(estado.hechos, avance.Max()));
    control(QStringLiteral("Paso")).setProp(QStringLiteral("Caption"), estado.texto);
}

void EsperaCopia::Ejecuta(forms::Ventana& ventana, const QString& titulo, bool cancelable,
                          const std::function<void(Marcha&)>& trabajo) {
    Marcha marcha;
    std::exception_ptr fallo;
    std::unique_ptr<QThread> hilo(QThread::create([&] {
        try {
            trabajo(marcha);
        } catch (...) {
            fallo = std::current_exception();
        }
    }));
    EsperaCopia espera(marcha, titulo, cancelable, &ventana);
    QEventLoop bucle;
    // Connected before the start, and queued: a job that ends at once has its quit delivered
    // inside exec(), not lost before it.
    QObject::connect(hilo.get(), &QThread::finished, &bucle, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer reloj;
    constexpr int Refresco = 100;
    QObject::connect(&reloj, &QTimer::timeout, &espera, [&] { espera.muestraEstado(); });
    espera.Show();
    hilo->start();
    reloj.start(Refresco);
    bucle.exec();
    hilo->wait();
    // Set before Unload, which onUnload would otherwise refuse.
    espera.terminada_ = true;
    espera.Unload();
    if (fallo) std::rethrow_exception(fallo);
}

} // namespace copiant
