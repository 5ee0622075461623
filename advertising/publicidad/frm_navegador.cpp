/*
 * Shows local pages in a modal browser window with a toolbar and a status bar. Each navigation
 * passes through AntesDeNavegar, which lets local pages load and diverts or drops the rest.
 * Navigations and most toolbar buttons switch on the timer tmrCargando, whose ticks report
 * progress and switch it off again once the browser is idle.
 */
#include "advertising/publicidad/frm_navegador.h"

#include "advertising/core/destino_pagina.h"
#include "advertising/publicidad/componente_publicidad.h"
#include "platform/forms/browser_view.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/screen.h"
#include "platform/forms/static_controls.h"
#include "platform/system/desktop.h"

#include <QStyle>
#include <algorithm>

namespace publicidad {
namespace {

// The smallest size of the window, in twips.
constexpr int kAltoMinimo = 3660;
constexpr int kAnchoMinimo = 4500;

// The values are the indexes of the Botones controls: the constructor sets the icons by them and
// PulsaBoton receives them as the click's index, so they must agree with the form's layout.
enum Boton { Atras = 1, Adelante = 2, Detener = 3, Actualizar = 4, Salir = 7 };

} // namespace

FrmNavegador::FrmNavegador(Componente& componente, QWidget* parent)
    : Ventana(QStringLiteral("frmNavegador"), parent), componente_(componente) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    build(QStringLiteral("frmnavegador"));
    setFallbackTitle(QStringLiteral("Explorador"));
    const struct {
        int posicion;
        QStyle::StandardPixmap imagen;
    } imagenes[] = {{Atras, QStyle::SP_ArrowBack},
                    {Adelante, QStyle::SP_ArrowForward},
                    {Detener, QStyle::SP_BrowserStop},
                    {Actualizar, QStyle::SP_BrowserReload},
                    {Salir, QStyle::SP_DialogCloseButton}};
    for (const auto& i : imagenes)
        get<forms::CommandButton>(QStringLiteral("Botones"), i.posicion)
            .setIcon(style()->standardIcon(i.imagen));
    get<forms::Label>(QStringLiteral("BARRA_ABAJO")).setFrameShape(QFrame::Panel);
    get<forms::Label>(QStringLiteral("BARRA_ABAJO")).setFrameShadow(QFrame::Sunken);
    on("Botones", forms::Evento::Click, [this](forms::EventArgs& a) { PulsaBoton(a.index); });
    on("tmrCargando", forms::Evento::Timer, [this](forms::EventArgs&) { TicCargando(); });
    on("Navigator", forms::Evento::BeforeNavigate2, [this](forms::EventArgs& a) { AntesDeNavegar(a); });
    on("Navigator", forms::Evento::NewWindow2, [](forms::EventArgs& a) { a.cancel = true; });
}

void FrmNavegador::Abre(Componente& componente, const QUrl& pagina) {
    FrmNavegador navegador(componente);
    // Loading comes first, so the window is laid out before the page is requested. The object
    // lives on the stack until showModal returns. The page has to be a file URL, because
    // toLocalFile gives an empty string for any other scheme.
    navegador.Load();
    navegador.Navigator().Navigate(pagina.toLocalFile());
    forms::showModal(navegador);
}

forms::BrowserView& FrmNavegador::Navigator() const {
    return get<forms::BrowserView>(QStringLiteral("Navigator"));
}

void FrmNavegador::onLoad() {
    Move(0, 0, forms::ScreenWidth(), forms::ScreenHeight());
    control(QStringLiteral("tmrCargando")).SetEnabled(true);
    forms::DoEvents();
}

void FrmNavegador::onResize() {
    // The minimum sizes are applied before the layout below reads the width and height. With a
    // height of 9000 and bars of 600 and 300 the page gets 8100; should the bars need more than
    // the whole height, std::max makes it 0 instead of negative.
    if (Height() < kAltoMinimo) SetHeight(kAltoMinimo);
    if (Width() < kAnchoMinimo) SetWidth(kAnchoMinimo);
    forms::Control& barra = control(QStringLiteral("BARRA"));
    const forms::Control& estado = control(QStringLiteral("BARRA_ABAJO"));
    barra.SetWidth(Width());
    // The sizes here are those of the window's inside, its borders apart: the page takes all of it between
    // the two bars.
    Navigator().Move(0, barra.Height(), Width(), std::max(0, Height() - (estado.Height() + barra.Height())));
}

void FrmNavegador::AntesDeNavegar(forms::EventArgs& a) {
    // Switched on even for a navigation that is refused below; the first tick that finds the
    // browser idle writes the status text and switches it off.
    control(QStringLiteral("tmrCargando")).SetEnabled(true);
    const DestinoPagina destino = DestinoDe(componente_.estado, a.url);
    // Returning with a.cancel untouched lets the browser go on and load the local page.
    if (destino.tipo == DestinoPagina::Tipo::Local) return;
    // Nothing is fetched here: a web address goes to the desktop's browser, anything else nowhere.
    a.cancel = true;
    if (destino.tipo == DestinoPagina::Tipo::Web) sys::desktop().open(destino.url);
}

void FrmNavegador::PulsaBoton(int posicion) {
    forms::BrowserView& pagina = Navigator();
    forms::Control& temporizador = control(QStringLiteral("tmrCargando"));
    switch (posicion) {
    case Atras:
        pagina.GoBack();
        temporizador.SetEnabled(true);
        break;
    case Adelante:
        pagina.GoForward();
        temporizador.SetEnabled(true);
        break;
    case Detener:
        pagina.Stop();
        // The timer has to stop here, or its next tick would replace this caption with the page's
        // title.
        temporizador.SetEnabled(false);
        SetCaption(QStringLiteral("Exploración cancelada"));
        break;
    case Actualizar:
        pagina.Refresh();
        temporizador.SetEnabled(true);
        break;
    case Salir:
        Unload();
        break;
    default:
        break;
    }
}

void FrmNavegador::TicCargando() {
    forms::BrowserView& pagina = Navigator();
    QString texto;
    if (pagina.Busy()) {
        texto = QStringLiteral("Abriendo la página ") + pagina.LocationURL();
    } else {
        texto = QStringLiteral("Listo (") + pagina.LocationURL() + u')';
        // The timer stops itself on the first idle tick. The label and the caption are still set
        // below on that tick, so the final title is shown after loading ends.
        control(QStringLiteral("tmrCargando")).SetEnabled(false);
    }
    get<forms::Label>(QStringLiteral("BARRA_ABAJO")).SetCaption(texto);
    SetCaption(pagina.LocationName());
    forms::DoEvents();
}

} // namespace publicidad
