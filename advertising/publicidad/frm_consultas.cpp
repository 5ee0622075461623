/*
 * Lets the user edit and save a query in a full-screen frameless window that also holds a place
 * for the banner. Loading registers the rectangle posicion_ with the component, sizes the window
 * and fills the box. A resize recomputes the rectangle and then notifies the component. Sending
 * saves the text and unloads, and unloading has the hidden window take its banner back.
 */
#include "advertising/publicidad/frm_consultas.h"

#include "advertising/core/fichero_consultas.h"
#include "advertising/publicidad/componente_publicidad.h"
#include "advertising/publicidad/frm_publicidad_oculta.h"
#include "general/ui/bas_general_ventanas.h"
#include "platform/forms/buttons.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/text_box.h"

#include <QStyle>

namespace publicidad {
namespace {

// The banner's rectangle: its size, and where it stands until the first resize.
constexpr int kAnchoBanner = 5940;
constexpr int kAltoBanner = 795;
constexpr session::PosicionPublicidad kPosicionInicial{1725, 105, kAnchoBanner, kAltoBanner};

} // namespace

FrmConsultas::FrmConsultas(Componente& componente, QWidget* parent)
    : Ventana(QStringLiteral("frmConsultas"), parent), componente_(componente) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetBorderStyle(0);
    build(QStringLiteral("frmconsultas"));
    setFallbackTitle(QStringLiteral("Consultas y sugerencias"));
    get<forms::CommandButton>(QStringLiteral("cbAhora"))
        .setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    get<forms::CommandButton>(QStringLiteral("cbLuego"))
        .setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    forms::TextBox& consulta = get<forms::TextBox>(QStringLiteral("tbConsulta"));
    consulta.SetToolTipText(QStringLiteral("Introduzca aquí su consulta"));
    consulta.editor()->setCursor(Qt::IBeamCursor);
    // Both buttons save the same way.
    on("cbAhora", forms::Evento::Click, [this](forms::EventArgs&) { Envia(); });
    on("cbLuego", forms::Evento::Click, [this](forms::EventArgs&) { Envia(); });
    on("cbSalir", forms::Evento::Click, [this](forms::EventArgs&) { Unload(); });
}

void FrmConsultas::onLoad() {
    posicion_ = kPosicionInicial;
    // The component gets the address of posicion_, not a copy, so onResize can change the
    // rectangle in place without registering again. The registration comes before Move, so a
    // resize that Move causes finds it made.
    componente_.PosicionBanner(ManejadorDe(this), &posicion_);
    Move(0, 0, forms::ScreenWidth(), forms::ScreenHeight());
    RellenarConsultas();
}

void FrmConsultas::onResize() {
    forms::Control& marco = control(QStringLiteral("Frame1"));
    // Centred across, and raised above the middle by the banner's height: a window 11520 high with
    // a frame 6000 high gives a top of 5760 - (3000 + 795) = 1965.
    marco.Move(Width() / 2 - marco.Width() / 2, Height() / 2 - (marco.Height() / 2 + kAltoBanner),
               marco.Width(), marco.Height());
    // The banner is centred near the bottom edge: in a window of 15360 by 11520 it stands at 7680
    // - 2970 = 4710 and 11520 - 1500 = 10020.
    posicion_ = {Width() / 2 - kAnchoBanner / 2, Height() - 1500, kAnchoBanner, kAltoBanner};
    control(QStringLiteral("marco"))
        .Move(posicion_[0] - 20, posicion_[1] - 10, kAnchoBanner + 10, kAltoBanner + 10);
    componente_.ActualizaPublicidad();
}

void FrmConsultas::onUnload(int&) {
    // A banner still lent here is a child widget and would be destroyed with this window, so it
    // has to leave first. The hidden window may already be closed, hence the null test.
    if (FrmPublicidadOculta* oculta = componente_.Oculta()) oculta->AvisoCierre(ManejadorDe(this));
}

void FrmConsultas::RellenarConsultas() {
    forms::TextBox& consulta = get<forms::TextBox>(QStringLiteral("tbConsulta"));
    try {
        consulta.SetText(LeeConsulta(componente_.estado, componente_.estado.CodigoProgramaPublicidad));
    } catch (const rt::Error& error) {
        consulta.SetText(QString());
        general::MuestraError(error);
    }
}

void FrmConsultas::Envia() {
    SetCaption(QStringLiteral("Enviando su consulta... Espere unos instantes"));
    SetMousePointer(11);
    const QString resultado = GrabarConsultas(componente_.estado, componente_.estado.CodigoProgramaPublicidad,
                                              get<forms::TextBox>(QStringLiteral("tbConsulta")).Text());
    // A save that failed is told after either button.
    if (resultado != QLatin1String("1"))
        forms::MsgBox(QStringLiteral("Su consulta no ha sido posible enviarla(") + resultado +
                          QStringLiteral("), por favor inténtelo más tarde"),
                      forms::vbCritical, QStringLiteral("Error enviando consulta"));
    SetMousePointer(0);
    // The window closes whether or not the save succeeded; a result other than "1" adds the
    // message before it.
    Unload();
}

} // namespace publicidad
