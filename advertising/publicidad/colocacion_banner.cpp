// Where the hidden window's pieces stand: the banner in the window in front, the bars and the distributor
// text where the program put them. Built apart from the window's other steps: the window in front may be one
// of the web engine's, built without type information, which the sanitizer's type check cannot read.
#include "advertising/publicidad/frm_publicidad_oculta.h"

#include "platform/forms/animated_picture.h"

#include <QApplication>
#include <QMenuBar>

namespace publicidad {
namespace {

// Where a window's client area begins: below its menu bar when it has one.
QPoint OrigenCliente(const QWidget& ventana) {
    const auto* menu = ventana.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return menu && !menu->isHidden() ? QPoint(0, menu->geometry().bottom() + 1) : QPoint();
}

forms::Control& ControlDe(QWidget& pieza) {
    return *dynamic_cast<forms::Control*>(&pieza);
}

} // namespace

void FrmPublicidadOculta::TicPosicion() {
    QWidget* activa = QApplication::activeWindow();
    if (activa && activa->isMinimized()) activa = nullptr;
    if (!activa) {
        componente_.UltimaVentanaColocada = 0;
        BannerACasa();
        ActivaRotacion(false);
        return;
    }
    const Manejador anfitriona = ManejadorDe(activa);
    if (anfitriona == componente_.UltimaVentanaColocada) return;
    componente_.UltimaVentanaColocada = anfitriona;
    ColocaBanner(*activa);
}

void FrmPublicidadOculta::ColocaBanner(QWidget& anfitriona) {
    // A dialog box such as a message box is no window of ours, and one of ours may have published no
    // rectangle: the banner waits at home.
    const PosicionPublicidad* posicion = qobject_cast<forms::Ventana*>(&anfitriona)
                                             ? componente_.PosicionDe(ManejadorDe(&anfitriona))
                                             : nullptr;
    if (!posicion) {
        BannerACasa();
        ActivaRotacion(false);
        return;
    }
    const PosicionPublicidad leida = *posicion;
    Presta(Banner(), anfitriona, leida[0], leida[1], leida[2], leida[3]);
    ActivaRotacion(true);
}

void FrmPublicidadOculta::BannerACasa() {
    Recoge(Banner());
}

void FrmPublicidadOculta::Presta(QWidget& pieza, QWidget& anfitriona, int left, int top, int width,
                                 int height) {
    if (pieza.parentWidget() != &anfitriona) {
        Recoge(pieza);
        pieza.setParent(&anfitriona);
        // A window that goes while it holds the piece sends it home first, where it lives on.
        alIrse_[&pieza] = connect(&anfitriona, &QObject::destroyed, this, [this, &pieza] { Recoge(pieza); });
    }
    ControlDe(pieza).Move(left, top, width, height);
    pieza.move(pieza.pos() + OrigenCliente(anfitriona));
    pieza.show();
    pieza.raise();
}

void FrmPublicidadOculta::Recoge(QWidget& pieza) {
    if (const auto a = alIrse_.find(&pieza); a != alIrse_.end()) {
        QObject::disconnect(a->second);
        alIrse_.erase(a);
    }
    if (pieza.parentWidget() != this) pieza.setParent(this);
}

} // namespace publicidad
