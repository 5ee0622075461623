/*
 * Shows a waiting window while an installation runs once, then closes it. MuestraEspera opens it
 * modally; onActivate lets it paint, calls the function it was given and unloads the window. The
 * timer turns the hand Line1 about its end X1, Y1, and gets a turn only when events are processed.
 */
#include "advertising/instalador/frm_esperar.h"

#include "advertising/instalador/instala_pendientes.h"

#include "platform/forms/modal.h"
#include "platform/forms/screen.h"

#include <cmath>

namespace publicidad {
namespace {

constexpr double Arriba = 4.7;
constexpr double Paso = 0.2;
// From 4.7 the hand reaches 10.7 after 30 ticks; the next sum, 10.9, passes 10.8 and goes back to
// 4.7, almost a full turn of about 6.28 radians.
constexpr double Vuelta = 10.8;
constexpr double Largo = 200; // twips

} // namespace

frmEsperar::frmEsperar(std::function<void()> instala, QWidget* parent)
    : Ventana(QStringLiteral("frmEsperar"), parent), instala_(std::move(instala)) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetBorderStyle(1);
    SetStartUpPosition(2);
    build(QStringLiteral("frm_esperar"));
    on("Timer1", forms::Evento::Timer, [this](forms::EventArgs&) { Timer1_Timer(); });
}

void frmEsperar::onLoad() {
    Move(Left(), Top(), 6012, 2880);
    angulo_ = Arriba;
}

void frmEsperar::onActivate() {
    // The window is drawn before the copy, during which no event runs.
    forms::DoEvents();
    instala_();
    Unload();
}

void frmEsperar::Timer1_Timer() {
    forms::DoEvents();
    angulo_ += Paso;
    if (angulo_ > Vuelta) angulo_ = Arriba;
    forms::Control& mano = control(QStringLiteral("Line1"));
    const int x1 = mano.prop(QStringLiteral("X1")).toInt();
    const int y1 = mano.prop(QStringLiteral("Y1")).toInt();
    mano.setProp(QStringLiteral("X2"), int(std::lround(x1 + Largo * std::cos(angulo_))));
    mano.setProp(QStringLiteral("Y2"), int(std::lround(y1 + Largo * std::sin(angulo_))));
}

void MuestraEspera(const QString& carpetaAplicacion, const QString& codigoPrograma) {
    // The lambda holds references to both arguments, which stay alive because showModal returns
    // only after the window has closed.
    frmEsperar espera([&] { InstalaPendientes(carpetaAplicacion, codigoPrograma); });
    forms::showModal(espera);
}

} // namespace publicidad
