/*
 * Declares the class through which a program drives the advertising component by way of the
 * session interface. Reading a property answers from the instance itself, while the other calls
 * act on state that all instances share. A property may therefore be written before the start, and
 * its mark tells the start which values to deliver.
 */
#pragma once

#include "session/cls_publicidad.h"

namespace publicidad {

// Declared only by name: a reference member needs no more, and users of this header are spared the
// component's own.
class Componente;

// The component's public class. Every instance works on the one component of the program; an instance holds
// only its five display properties, each with the mark that it was written.
class ClsPublicidadObject final : public session::ClsPublicidad {
public:
    ClsPublicidadObject();

    // Returns what this instance last wrote, or zero if it wrote nothing; a colour set through
    // another instance does not show here.
    std::uint32_t BannerBackcolor() const override { return bannerBackcolor_.valor; }
    void SetBannerBackcolor(std::uint32_t new_valor) override;
    bool BannerTransparente() const override { return bannerTransparente_.valor; }
    void SetBannerTransparente(bool new_transparente) override;
    std::int16_t BannerAjustar() const override { return bannerAjustar_.valor; }
    void SetBannerAjustar(std::int16_t new_valor) override;
    std::uint32_t BarraBackColor() const override { return barraBackColor_.valor; }
    void SetBarraBackColor(std::uint32_t new_BackColor) override;
    std::int16_t BarraBorderStyle() const override { return barraBorderStyle_.valor; }
    void SetBarraBorderStyle(std::int16_t New_BorderStyle) override;

    QString Version() override;
    void AvisoCierre(session::Manejador ManejadorVentana) override;
    void IniciaPublicidad(const QString& CodPrograma, const QString& ruta_aplicacion,
                          std::int32_t TiempoEsperaSegundos) override;
    // Ends the component for every instance, not just for the one that started it.
    void FinalizaPublicidad() override;
    // The default of 0 holds for calls made through this class; a call through the base uses the
    // base's declaration, since defaults follow the static type.
    void MostrarBarra(session::Manejador hwnd_Ventana, std::int32_t PosX, std::int32_t PosY,
                      std::int16_t NumeroBarras = 0) override;
    void OcultarBarra() override;
    std::int32_t MostrarExplorador(const QString& url) override;
    void PosicionBanner(session::Manejador HWND_formulario,
                        session::PosicionPublicidad* PosPublicidad) override;
    void SinBanner(session::Manejador HWND_formulario) override;
    void ActualizaPublicidad() override;
    void CrearConsultas() override;
    void Gradiente(std::uint32_t color_inicio, std::uint32_t color_final) override;
    QString LeerConsultas(const QString& Programa) override;
    QString GrabarConsultas(const QString& Programa, const QString& nuevo, bool enviarAhora) override;
    void MostrarFavoritos(session::Manejador hwnd_Ventana, std::int32_t PosX, std::int32_t PosY) override;
    void MostrarDistribuidor(session::Manejador HwndForm, std::int32_t PosX, std::int32_t PosY,
                             std::int32_t Ancho, std::int32_t Alto, std::uint32_t ColorLetra,
                             std::uint32_t ColorFondo) override;
    void OcultarFavoritos() override;

private:
    // The mark separates a written zero from a property never touched. SetBarraBorderStyle(0)
    // leaves {0, true} and is applied at the start; an untouched property stays {0, false} and is
    // passed over.
    template <typename T> struct Propiedad {
        T valor{};
        bool puesta = false;
    };
    // Applies the properties this instance wrote to the running component, in the start's order.
    void AplicaPuestas();

    // Being a reference, it binds the instance for life and rules out assigning one instance to
    // another.
    Componente& componente_;
    Propiedad<std::uint32_t> bannerBackcolor_;
    Propiedad<bool> bannerTransparente_;
    Propiedad<std::int16_t> bannerAjustar_;
    Propiedad<std::uint32_t> barraBackColor_;
    Propiedad<std::int16_t> barraBorderStyle_;
};

} // namespace publicidad
