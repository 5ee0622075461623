/*
 * Puts the BarraEnlaces interface over an array of image controls. Picture, tag and tooltip are
 * kept by the controls themselves, while the second text stays here in segundos_. The constructor
 * gives that list one entry per control, so its size also serves as the number of images.
 */
#include "advertising/publicidad/imagenes_ventana.h"

#include "platform/forms/static_controls.h"
#include "platform/forms/ventana.h"

#include <QImageReader>

namespace publicidad {

ImagenesVentana::ImagenesVentana(forms::Ventana& ventana, const QString& nombre, bool conBotones)
    : ventana_(ventana), nombre_(nombre), conBotones_(conBotones) {
    for (int i : ventana_.indexes(nombre_)) {
        // PonTextos later writes segundos_[indice] with the control's own index, so the indexes
        // must run from 0 without gaps.
        segundos_ << QString();
        forms::Image& imagen = this->imagen(i);
        imagen.setFrameShape(QFrame::Box);
        imagen.setCursor(Qt::PointingHandCursor);
    }
}

forms::Image& ImagenesVentana::imagen(int indice) const {
    return ventana_.get<forms::Image>(nombre_, indice);
}

bool ImagenesVentana::CargaImagen(int indice, const QString& ruta) {
    // Probed first, so a file that is missing or is no picture leaves the image as it was.
    if (!QImageReader(ruta).canRead()) return false;
    imagen(indice).SetPicture(ruta);
    return true;
}

void ImagenesVentana::PonTextos(int indice, const QString& tag, const QString& toolTip,
                                const QString& segundoTexto) {
    forms::Image& i = imagen(indice);
    i.SetTag(tag);
    i.SetToolTipText(toolTip);
    segundos_[indice] = segundoTexto;
}

void ImagenesVentana::OcultaImagen(int indice) {
    imagen(indice).SetVisible(false);
}

void ImagenesVentana::MuestraBotones(bool ascender, bool descender) {
    if (!conBotones_) return;
    ventana_.control(QStringLiteral("Ascender")).SetVisible(ascender);
    ventana_.control(QStringLiteral("Descender")).SetVisible(descender);
}

} // namespace publicidad
