#pragma once

#include <QString>

namespace publicidad {

// The link images of a bar, as the hidden banner window shows them: the link bar's and the favourites bar's.
class ImagenesEnlace {
public:
    virtual ~ImagenesEnlace() = default;

    // Loads the picture file into the image; false when the file is no picture the image can show, and the
    // image keeps the picture it had.
    virtual bool CargaImagen(int indice, const QString& ruta) = 0;
    // The image's tag, tooltip and second text (the link bar keeps the identifier in the tag and the address
    // in the second text, the favourites bar the other way round).
    virtual void PonTextos(int indice, const QString& tag, const QString& toolTip,
                           const QString& segundoTexto) = 0;
};

// The link bar: its images, and the buttons that page through the rotating links.
class BarraEnlaces : public ImagenesEnlace {
public:
    virtual int NumeroImagenesEnlace() const = 0;
    virtual void OcultaImagen(int indice) = 0;
    virtual void MuestraBotones(bool ascender, bool descender) = 0;
};

} // namespace publicidad
