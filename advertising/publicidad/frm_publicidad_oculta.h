#pragma once

#include "advertising/core/barra_enlaces.h"
#include "advertising/core/rotacion.h"
#include "advertising/publicidad/componente_publicidad.h"
#include "advertising/publicidad/imagenes_ventana.h"
#include "platform/forms/ventana.h"

#include <map>
#include <memory>

namespace forms {
class AnimatedPicture;
class PictureBox;
class TextBox;
} // namespace forms

namespace publicidad {

// The component's hidden window, never shown: home of the banner, the link bar, the favourites bar and the
// distributor text. A piece is lent to a window of the program by making it a child of that window, at a
// place of its client area (below its menu bar), and taken home the same way. Its load step reads the banner
// data and shows the first banner; its timers turn the banner, follow the window in front with it and page
// the link bar; its unload step leaves the last banner and the run log.
class FrmPublicidadOculta final : public forms::Ventana {
    Q_OBJECT
public:
    explicit FrmPublicidadOculta(Componente& componente);
    ~FrmPublicidadOculta() override;

    // Whether the load step read the banner data.
    bool Cargada() const { return cargada_; }
    // The message of banner data that cannot be read, with the reader's result.
    static void AvisaErrorCarga(const QString& resultado);

    forms::AnimatedPicture& Banner() const;
    forms::PictureBox& Barra() const;
    forms::PictureBox& BarraFavoritos() const;
    forms::TextBox& Texto() const;
    ImagenesVentana& Enlaces() { return *enlaces_; }
    ImagenesVentana& Favoritos() { return *favoritos_; }

    // The banner goes home, from whichever window holds it.
    void BannerACasa();
    // Home too when that window holds it.
    void AvisoCierre(Manejador ventana);
    void MostrarBarra(Manejador ventana, int PosX, int PosY);
    void OcultarBarra();
    void MostrarFavoritos(Manejador ventana, int PosX, int PosY);
    void OcultarFavoritos();
    void MostrarDistribuidor(Manejador ventana, int PosX, int PosY, int Ancho, int Alto,
                             std::uint32_t ColorLetra, std::uint32_t ColorFondo);
    void Gradiente(std::uint32_t color_inicio, std::uint32_t color_final);

    // The position tick: the banner goes to the window in front when it published a rectangle, home
    // otherwise.
    void TicPosicion();

protected:
    void onLoad() override;
    void onUnload(int& cancel) override;

private:
    class Pantalla;

    void ColocaBanner(QWidget& anfitriona);
    // Lends the piece to the window at the place given in twips of its client area, or takes it home.
    void Presta(QWidget& pieza, QWidget& anfitriona, int left, int top, int width, int height);
    void Recoge(QWidget& pieza);
    void ActivaRotacion(bool activa);
    void PulsaBanner();
    void PulsaEnlace(int indice);
    void PulsaFavorito(int indice);

    Componente& componente_;
    std::unique_ptr<Pantalla> pantalla_;
    std::unique_ptr<ImagenesVentana> enlaces_;
    std::unique_ptr<ImagenesVentana> favoritos_;
    PaginacionBarra paginacion_;
    bool cargada_ = false;
    // How the going of the window that holds a lent piece is heard.
    std::map<QWidget*, QMetaObject::Connection> alIrse_;
};

} // namespace publicidad
