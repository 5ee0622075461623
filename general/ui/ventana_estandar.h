#pragma once

#include "platform/forms/ventana.h"

#include <QRect>
#include <QString>
#include <vector>

namespace general {

// A button of the standard button bar and the tooltip its window gives it; an empty tooltip takes the
// standard text for the button's name.
struct BotonBarra {
    QString nombre; // Inicio, Anterior, Siguiente, Fin, Grabar, Cancela, Borrar, Pendientes, Calculadora,
                    // Impresora or Salir; in the contract frame also cmdClausulas
    QString toolTip = {};
    // Whether the pointer passing over the button gives it its tooltip.
    bool ayudaAlPasar = true;
};

// What a data window puts into the standard frame.
struct MarcoEstandar {
    QString titulo;                  // text of the caption bar
    std::vector<BotonBarra> botones; // the buttons the window has, each in its fixed place
    // The layout of the frame: the standard one, or the frame of the contract forms (no caption bar, no
    // title panel, the buttons and the banner in a bar along the foot of the window).
    QString plantilla = QStringLiteral("ventana_estandar");
    // The member of SSPanel1 that holds the banner AniGIF1.
    int panelBanner = 25;
};

// The frame of a window that keeps one record at a time: save, cancel, delete, listing and calculator above,
// the four browsing buttons with their standard tooltips below, and exit; the save, delete and listing
// buttons with the window's own tooltips.
MarcoEstandar MarcoRegistros(const QString& titulo, const QString& ayudaGrabar, const QString& ayudaBorrar,
                             const QString& ayudaPendientes);

// The frame every data window shares: the upper container `Picture1` with the caption bar `Picture25`, the
// title panel `Frame6` (headings and the company code, name and year in `Titulo(1..3)`), the line above the
// button bar, the button bar, and the banner area `SSPanel1(25)` with `AniGIF1`. The window's own controls go
// into `Picture1`. Keys: Enter and Down move to the next control, Up to the previous one, Alt+Home,
// Alt+Left, Alt+Right and Alt+End press the first, previous, next and last buttons.
class VentanaEstandar : public forms::Ventana {
    Q_OBJECT
public:
    VentanaEstandar(const QString& name, MarcoEstandar marco, QWidget* parent = nullptr);

    // Fills the title panel: the code as given, the name trimmed, the year as given.
    void MuestraEmpresa(const QString& codigo, const QString& nombre, const QString& anio);
    // The banner area in twips, as the advertising component is told it.
    virtual QRect RectanguloBanner() const;

protected:
    // Paints the caption bar (in a frame that has one), sizes the window to 9600 x 7200 twips and centres it.
    void onLoad() override;
    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;

private:
    void pressButton(const QString& name);

    MarcoEstandar marco_;
};

} // namespace general
