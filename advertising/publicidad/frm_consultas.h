#pragma once

#include "platform/forms/ventana.h"
#include "session/cls_publicidad.h"

namespace publicidad {

class Componente;

// The window in which the user writes a query or a suggestion for the maker's support, filling the screen
// without title bar: the text saved before, "Enviar Ahora" and "Enviar en la próxima conexión" save it (the
// same save), "Salir sin grabar" leaves. While it is in front it holds the banner in the rectangle below
// its frame.
class FrmConsultas final : public forms::Ventana {
    Q_OBJECT
public:
    explicit FrmConsultas(Componente& componente, QWidget* parent = nullptr);

    // The saved text into the box; a text that cannot be read is told and the box stays empty.
    void RellenarConsultas();
    const session::PosicionPublicidad& PosicionBanner() const { return posicion_; }

protected:
    void onLoad() override;
    void onResize() override;
    void onUnload(int& cancel) override;

private:
    void Envia();

    Componente& componente_;
    session::PosicionPublicidad posicion_{};
};

} // namespace publicidad
