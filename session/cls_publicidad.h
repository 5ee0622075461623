#pragma once

#include "platform/runtime/variant.h"

#include <QString>
#include <array>
#include <cstdint>

namespace session {

// The outside components the main program and the libraries' windows create by programmatic identifier:
// the advertising component and the price list.
inline constexpr const char* kPublicidadProgId = "Publicidad.clsPublicidad";
inline constexpr const char* kPublicidadClassId = "{8E3F5825-B5E4-46EB-9DA7-C164F1EACAEF}";
inline constexpr const char* kTarifasProgId = "Tarifas.clsTarifas";
inline constexpr const char* kTarifasClassId = "{2F5A55EC-73DB-4E3F-BC6B-AD9DE3438C64}";

// The maker's web site, without scheme (paths follow it), and its customer telephone number: the advertising
// component's pages and the price list show them.
inline const QString kSitioFabricante = QStringLiteral("www.vantrel.es");
inline const QString kTelefonoClientes = QStringLiteral("902 17 45 80");

// A window as the advertising component is given it: its address.
using Manejador = std::uintptr_t;
// A window's banner rectangle, in twips of its client area: left, top, width, height. The window keeps it
// for as long as it is registered, and the component reads it each time it places the banner.
using PosicionPublicidad = std::array<std::int32_t, 4>;

// The advertising component's class, in the order of its members. All instances share one component: the
// rotating banner lent to the registered window in front, the link bar, the favourites bar and the
// distributor text lent to the windows that ask, the component's browser and queries windows. A member that
// cannot act (the component stopped, or started without its hidden window) does nothing and raises nothing.
class ClsPublicidad : public rt::Object {
public:
    // Display properties of this instance: writing one applies it at once to the running component and marks
    // it set, so that this instance's IniciaPublicidad applies it too; reading gives what this instance
    // wrote (0 or false before).
    virtual std::uint32_t BannerBackcolor() const = 0;
    virtual void SetBannerBackcolor(std::uint32_t new_valor) = 0;
    virtual bool BannerTransparente() const = 0;
    virtual void SetBannerTransparente(bool new_transparente) = 0;
    virtual std::int16_t BannerAjustar() const = 0;
    virtual void SetBannerAjustar(std::int16_t new_valor) = 0;
    virtual std::uint32_t BarraBackColor() const = 0;
    virtual void SetBarraBackColor(std::uint32_t new_BackColor) = 0;
    virtual std::int16_t BarraBorderStyle() const = 0;
    virtual void SetBarraBorderStyle(std::int16_t New_BorderStyle) = 0;

    virtual QString Version() = 0;
    // The window is about to close: the banner it holds goes home first.
    virtual void AvisoCierre(Manejador ManejadorVentana) = 0;
    virtual void IniciaPublicidad(const QString& CodPrograma, const QString& ruta_aplicacion,
                                  std::int32_t TiempoEsperaSegundos) = 0;
    virtual void FinalizaPublicidad() = 0;
    virtual void MostrarBarra(Manejador hwnd_Ventana, std::int32_t PosX, std::int32_t PosY,
                              std::int16_t NumeroBarras = 0) = 0;
    virtual void OcultarBarra() = 0;
    // Opens the page; always 0.
    virtual std::int32_t MostrarExplorador(const QString& url) = 0;
    // Registers the window for the banner; the component keeps the address of its rectangle.
    virtual void PosicionBanner(Manejador HWND_formulario, PosicionPublicidad* PosPublicidad) = 0;
    virtual void SinBanner(Manejador HWND_formulario) = 0;
    // The rectangles are read again at the next placement.
    virtual void ActualizaPublicidad() = 0;
    virtual void CrearConsultas() = 0;
    // Colours &H00BBGGRR.
    virtual void Gradiente(std::uint32_t color_inicio, std::uint32_t color_final) = 0;
    // The saved query of the program code; "n descripción" on an error.
    virtual QString LeerConsultas(const QString& Programa) = 0;
    // "1", or "n descripción".
    virtual QString GrabarConsultas(const QString& Programa, const QString& nuevo, bool enviarAhora) = 0;
    virtual void MostrarFavoritos(Manejador hwnd_Ventana, std::int32_t PosX, std::int32_t PosY) = 0;
    virtual void MostrarDistribuidor(Manejador HwndForm, std::int32_t PosX, std::int32_t PosY,
                                     std::int32_t Ancho, std::int32_t Alto, std::uint32_t ColorLetra,
                                     std::uint32_t ColorFondo) = 0;
    virtual void OcultarFavoritos() = 0;
};

// The price list's public class, created by its programmatic identifier.
class ClsTarifas : public rt::Object {
public:
    // Shows the window of that exact name ("FrmTarifa") until it closes; any other name shows nothing.
    virtual void Carga_Formulario(const QString& NombreForm) = 0;
};

} // namespace session
