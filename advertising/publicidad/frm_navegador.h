#pragma once

#include "platform/forms/ventana.h"

#include <QUrl>

namespace forms {
class BrowserView;
}

namespace publicidad {

class Componente;

// The component's browser window, filling the screen: a page of the banner folder, the toolbar (back,
// forward, stop, reload, exit), the loading state in the status bar and the page's title as caption, both
// refreshed every 100 ms while a page loads. A link to a web address goes to the desktop's browser and the
// page stays; a request for a new window opens nothing.
class FrmNavegador final : public forms::Ventana {
    Q_OBJECT
public:
    explicit FrmNavegador(Componente& componente, QWidget* parent = nullptr);

    // A new window on the page, shown modally until the user leaves it.
    static void Abre(Componente& componente, const QUrl& pagina);

    forms::BrowserView& Navigator() const;

protected:
    void onLoad() override;
    void onResize() override;

private:
    void PulsaBoton(int posicion);
    void TicCargando();
    void AntesDeNavegar(forms::EventArgs& a);

    Componente& componente_;
};

} // namespace publicidad
