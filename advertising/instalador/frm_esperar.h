#pragma once

#include "platform/forms/ventana.h"

#include <functional>

namespace publicidad {

// The window shown at every start of the advertising component while the waiting update files install: once
// active it installs them and closes itself. Its clock hand turns while window events run.
class frmEsperar : public forms::Ventana {
    Q_OBJECT
public:
    // `instala` is the installation (InstalaPendientes with the component's folder and program code).
    explicit frmEsperar(std::function<void()> instala, QWidget* parent = nullptr);

    // The hand's angle in radians: 4.7 points up, growing turns it clockwise.
    double angulo() const { return angulo_; }
    // One tick of the hand's timer.
    void Timer1_Timer();

protected:
    void onLoad() override;
    void onActivate() override;

private:
    std::function<void()> instala_;
    double angulo_ = 0;
};

// Shows the waiting window modally while the files waiting in `carpetaAplicacion` for the program
// `codigoPrograma` install; returns once it has closed.
void MuestraEspera(const QString& carpetaAplicacion, const QString& codigoPrograma);

} // namespace publicidad
