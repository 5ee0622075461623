#pragma once

#include "advertising/core/imagenes_enlace.h"

#include <QString>
#include <QStringList>

namespace forms {
class Image;
class Ventana;
} // namespace forms

namespace publicidad {

// The link images of a bar of the hidden window, the control array `nombre`: each keeps its tag, its
// tooltip and, here, its second text. The link bar's paging buttons are Ascender and Descender; the
// favourites bar has none.
class ImagenesVentana final : public BarraEnlaces {
public:
    ImagenesVentana(forms::Ventana& ventana, const QString& nombre, bool conBotones);

    bool CargaImagen(int indice, const QString& ruta) override;
    void PonTextos(int indice, const QString& tag, const QString& toolTip,
                   const QString& segundoTexto) override;
    int NumeroImagenesEnlace() const override { return static_cast<int>(segundos_.size()); }
    void OcultaImagen(int indice) override;
    void MuestraBotones(bool ascender, bool descender) override;

    QString SegundoTexto(int indice) const { return segundos_.value(indice); }
    forms::Image& imagen(int indice) const;

private:
    forms::Ventana& ventana_;
    QString nombre_;
    bool conBotones_;
    QStringList segundos_;
};

} // namespace publicidad
