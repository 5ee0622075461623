/*
 * Draws the eight loading icons in code and hands them out by number. The first call to
 * imagenCarga paints the whole set through pinta and colorDelPunto, and later calls return
 * references into it. As the icons are pixmaps, that first call needs the Qt application to exist.
 */
#include "main/app/animacion_carga.h"

#include <QPainter>
#include <QPixmap>
#include <array>
#include <cmath>
#include <numbers>

namespace app {
namespace {

constexpr int kImagenes = 8;
constexpr int kLado = 32;

// The dot `paso` steps behind the leading one fades towards the ring's grey.
QColor colorDelPunto(int paso) {
    const QColor delante(0x00, 0x33, 0x99);
    const QColor fondo(0xC8, 0xD0, 0xDC);
    // Step 0 keeps the dark colour, step 1 is a third of the way to grey, and steps 3 to 7 are
    // fully grey.
    const double mezcla = std::min(1.0, paso / 3.0);
    return QColor::fromRgbF(delante.redF() + (fondo.redF() - delante.redF()) * mezcla,
                            delante.greenF() + (fondo.greenF() - delante.greenF()) * mezcla,
                            delante.blueF() + (fondo.blueF() - delante.blueF()) * mezcla);
}

QIcon pinta(int numero) {
    QPixmap imagen(kLado, kLado);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    const double centro = kLado / 2.0;
    const double radio = kLado * 0.34;
    for (int punto = 0; punto < kImagenes; ++punto) {
        // Dot 0 is at the top and the rest follow clockwise, since y grows downwards.
        const double angulo = 2 * std::numbers::pi * punto / kImagenes - std::numbers::pi / 2;
        // Adding kImagenes keeps the remainder from being negative: in image 1, dot 0 gives 0 and
        // dot 7 gives 1.
        const int paso = (numero - 1 - punto + kImagenes) % kImagenes;
        pintor.setBrush(colorDelPunto(paso));
        pintor.drawEllipse(QPointF(centro + radio * std::cos(angulo), centro + radio * std::sin(angulo)),
                           kLado * 0.1, kLado * 0.1);
    }
    return QIcon(imagen);
}

} // namespace

const QIcon& imagenCarga(int numero) {
    static const std::array<QIcon, kImagenes> imagenes = [] {
        std::array<QIcon, kImagenes> todas;
        for (int i = 0; i < kImagenes; ++i) todas[i] = pinta(i + 1);
        return todas;
    }();
    // A number outside 1 to 8 makes at() throw; 0 wraps to a huge index.
    return imagenes.at(static_cast<std::size_t>(numero - 1));
}

} // namespace app
