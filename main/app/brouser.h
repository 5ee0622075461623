#pragma once

#include "platform/forms/ventana.h"

namespace app {

// The program's own browser window: five navigation buttons, a hidden address box (F10 on a button shows
// it) and a timer that puts the page's location in the caption once it has loaded.
class Brouser : public forms::Ventana {
    Q_OBJECT
public:
    explicit Brouser(QWidget* parent = nullptr);

    void navega(const QString& direccion);

private:
    void pulsaBoton(int indice);
    void tic();
    QString nombreLugar() const;
};

} // namespace app
