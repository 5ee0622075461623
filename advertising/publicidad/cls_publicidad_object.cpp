/*
 * Passes the calls of the public class on to the one shared component, or to its hidden window
 * when there is one. The display properties take two paths: a setter keeps the value in the
 * instance and also applies it if the window exists, and the start applies the kept values again
 * through a callback. Calls that need the window do nothing without it, so they may come before
 * the start or after the end.
 */
#include "advertising/publicidad/cls_publicidad_object.h"

#include "advertising/core/fichero_consultas.h"
#include "advertising/publicidad/componente_publicidad.h"
#include "advertising/publicidad/frm_publicidad_oculta.h"
#include "platform/forms/animated_picture.h"
#include "platform/forms/picture_box.h"

namespace publicidad {
namespace {

// The running component's hidden window, or null when the members that need it do nothing.
FrmPublicidadOculta* Abierta(const Componente& componente) {
    // Both tests count. FinalizaPublicidad closes the window without clearing the program code, so
    // Iniciado can still be true when Oculta is already null.
    return componente.Iniciado() ? componente.Oculta() : nullptr;
}

} // namespace

// Creating an instance starts nothing; it only binds to the shared component, which is built on
// first use.
ClsPublicidadObject::ClsPublicidadObject() : componente_(Componente::instancia()) {}

// The value is stored before the window is looked up, so one written too early is not lost. With
// 255 written before the start, the pair becomes {255, true}, no window is found, and
// AplicaPuestas delivers 255 later. The other four setters work the same way.
void ClsPublicidadObject::SetBannerBackcolor(std::uint32_t new_valor) {
    bannerBackcolor_ = {new_valor, true};
    if (FrmPublicidadOculta* oculta = Abierta(componente_)) oculta->Banner().SetBackColor(new_valor);
}

void ClsPublicidadObject::SetBannerTransparente(bool new_transparente) {
    bannerTransparente_ = {new_transparente, true};
    if (FrmPublicidadOculta* oculta = Abierta(componente_)) oculta->Banner().SetTransparent(new_transparente);
}

void ClsPublicidadObject::SetBannerAjustar(std::int16_t new_valor) {
    bannerAjustar_ = {new_valor, true};
    if (FrmPublicidadOculta* oculta = Abierta(componente_)) oculta->Banner().SetStretchMode(new_valor);
}

void ClsPublicidadObject::SetBarraBackColor(std::uint32_t new_BackColor) {
    barraBackColor_ = {new_BackColor, true};
    if (FrmPublicidadOculta* oculta = Abierta(componente_)) oculta->Barra().SetBackColor(new_BackColor);
}

void ClsPublicidadObject::SetBarraBorderStyle(std::int16_t New_BorderStyle) {
    barraBorderStyle_ = {New_BorderStyle, true};
    if (FrmPublicidadOculta* oculta = Abierta(componente_)) oculta->Barra().SetBorderStyle(New_BorderStyle);
}

// Runs from the component's start, once the window exists. Going through the setters stores the
// same value and mark again, which changes nothing. Properties never written are skipped, so their
// zero defaults do not override what the window has.
void ClsPublicidadObject::AplicaPuestas() {
    if (bannerBackcolor_.puesta) SetBannerBackcolor(bannerBackcolor_.valor);
    if (barraBorderStyle_.puesta) SetBarraBorderStyle(barraBorderStyle_.valor);
    if (bannerAjustar_.puesta) SetBannerAjustar(bannerAjustar_.valor);
    if (barraBackColor_.puesta) SetBarraBackColor(barraBackColor_.valor);
    if (bannerTransparente_.puesta) SetBannerTransparente(bannerTransparente_.valor);
}

// The macro has to expand to a string literal, as QStringLiteral accepts nothing else.
QString ClsPublicidadObject::Version() {
    return QStringLiteral(TOVEL_PUBLICIDAD_VERSION);
}

void ClsPublicidadObject::AvisoCierre(session::Manejador ManejadorVentana) {
    if (FrmPublicidadOculta* oculta = Abierta(componente_)) oculta->AvisoCierre(ManejadorVentana);
}

// The callback holds this instance, so only the properties written on the instance that makes the
// start are applied by it; values kept in other instances are not. The component calls it before
// returning and does not store it, so the captured pointer is not used later.
void ClsPublicidadObject::IniciaPublicidad(const QString& CodPrograma, const QString& ruta_aplicacion,
                                           std::int32_t TiempoEsperaSegundos) {
    componente_.IniciaPublicidad(CodPrograma, ruta_aplicacion, TiempoEsperaSegundos,
                                 [this] { AplicaPuestas(); });
}

void ClsPublicidadObject::FinalizaPublicidad() {
    componente_.FinalizaPublicidad();
}

// The last argument, the number of bars, is accepted for the interface and ignored.
void ClsPublicidadObject::MostrarBarra(session::Manejador hwnd_Ventana, std::int32_t PosX, std::int32_t PosY,
                                       std::int16_t) {
    if (FrmPublicidadOculta* oculta = Abierta(componente_)) oculta->MostrarBarra(hwnd_Ventana, PosX, PosY);
}

void ClsPublicidadObject::OcultarBarra() {
    if (FrmPublicidadOculta* oculta = Abierta(componente_)) oculta->OcultarBarra();
}

// Needs a started component but not the hidden window, so it asks Iniciado directly. The result is
// 0 whether or not a page was opened.
std::int32_t ClsPublicidadObject::MostrarExplorador(const QString& url) {
    if (componente_.Iniciado()) componente_.AbrirNavegador(url);
    return 0;
}

// Passed on even before the start. The component keeps the pointer and not a copy of the
// rectangle, so it must stay valid until SinBanner is called for the window or the window is
// destroyed.
void ClsPublicidadObject::PosicionBanner(session::Manejador HWND_formulario,
                                         session::PosicionPublicidad* PosPublicidad) {
    componente_.PosicionBanner(HWND_formulario, PosPublicidad);
}

void ClsPublicidadObject::SinBanner(session::Manejador HWND_formulario) {
    componente_.SinBanner(HWND_formulario);
}

void ClsPublicidadObject::ActualizaPublicidad() {
    componente_.ActualizaPublicidad();
}

void ClsPublicidadObject::CrearConsultas() {
    componente_.CrearConsultas();
}

void ClsPublicidadObject::Gradiente(std::uint32_t color_inicio, std::uint32_t color_final) {
    if (FrmPublicidadOculta* oculta = Abierta(componente_)) oculta->Gradiente(color_inicio, color_final);
}

// The namespace is spelled out because inside the class the member of the same name hides the free
// function. It works on the component's state without asking whether it has started.
QString ClsPublicidadObject::LeerConsultas(const QString& Programa) {
    return publicidad::LeerConsultas(componente_.estado, Programa);
}

// The third argument of the interface, enviarAhora, has no effect here.
QString ClsPublicidadObject::GrabarConsultas(const QString& Programa, const QString& nuevo, bool) {
    return publicidad::GrabarConsultas(componente_.estado, Programa, nuevo);
}

void ClsPublicidadObject::MostrarFavoritos(session::Manejador hwnd_Ventana, std::int32_t PosX,
                                           std::int32_t PosY) {
    if (FrmPublicidadOculta* oculta = Abierta(componente_))
        oculta->MostrarFavoritos(hwnd_Ventana, PosX, PosY);
}

void ClsPublicidadObject::MostrarDistribuidor(session::Manejador HwndForm, std::int32_t PosX,
                                              std::int32_t PosY, std::int32_t Ancho, std::int32_t Alto,
                                              std::uint32_t ColorLetra, std::uint32_t ColorFondo) {
    if (FrmPublicidadOculta* oculta = Abierta(componente_))
        oculta->MostrarDistribuidor(HwndForm, PosX, PosY, Ancho, Alto, ColorLetra, ColorFondo);
}

void ClsPublicidadObject::OcultarFavoritos() {
    if (FrmPublicidadOculta* oculta = Abierta(componente_)) oculta->OcultarFavoritos();
}

} // namespace publicidad
