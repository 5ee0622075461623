#pragma once

#include "platform/forms/ventana.h"

namespace forms {
class BrowserView;
}

namespace app {

// The program's own browser window, filling the screen: five navigation buttons, a hidden address box (F10
// on a button shows it), the page, and a timer that while a page loads shows "Abriendo la página " in the
// caption and steps the window's icon through the eight images of the loading animation.
class Brouser : public forms::Ventana {
    Q_OBJECT
public:
    explicit Brouser(QWidget* parent = nullptr);

    void navega(const QString& direccion);
    // The animation's frame counter: the image last shown, 0 after the eighth and before the first.
    int fotograma() const { return fotograma_; }

protected:
    void onLoad() override;
    // The page takes the window's width and height under the buttons.
    void onResize() override;

private:
    forms::BrowserView& navegador() const;
    void pulsaBoton(int indice);
    void tic();

    int fotograma_ = 0;
};

} // namespace app
