#pragma once

#include "advertising/core/estado_publicidad.h"
#include "advertising/publicidad/escucha_actividad.h"
#include "session/cls_publicidad.h"

#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <limits>
#include <map>

class QWidget;

namespace publicidad {

class FrmConsultas;
class FrmPublicidadOculta;

using session::Manejador;
using session::PosicionPublicidad;

// The advertising component of the program, one for its user-interface thread: shared by every instance of
// the component's class. It is started while its program code holds two characters; its hidden window, home
// of the banner and the bars, is open from a good start until the stop.
class Componente {
public:
    static Componente& instancia();

    EstadoPublicidad estado;
    // The window for which the banner's place was last decided; kDecidirDeNuevo makes the next position tick
    // decide again.
    static constexpr Manejador kDecidirDeNuevo = std::numeric_limits<Manejador>::max();
    Manejador UltimaVentanaColocada = 0;

    bool Iniciado() const;
    // The hidden window while it is open, or null.
    FrmPublicidadOculta* Oculta() const;

    // The start: `aplicaPropiedades` applies the display properties that the starting instance set, once
    // the hidden window is open.
    void IniciaPublicidad(const QString& CodPrograma, const QString& ruta_aplicacion,
                          std::int32_t TiempoEsperaSegundos, const std::function<void()>& aplicaPropiedades);
    void FinalizaPublicidad();
    // Closes the hidden window, its bookkeeping done, as the stop does; the component stays started.
    void CierraOculta();

    // The windows that show the banner, with their rectangles; a window that goes is forgotten with it.
    void PosicionBanner(Manejador ventana, PosicionPublicidad* posicion);
    void SinBanner(Manejador ventana);
    // The rectangle the window published, or null.
    const PosicionPublicidad* PosicionDe(Manejador ventana) const;
    void ActualizaPublicidad();

    // A page: one of the banner folder in the component's browser window, a web address in the desktop's
    // browser; nothing for a blank address or any other.
    void AbrirNavegador(const QString& url);
    // The queries window, modal; CierraConsultas closes the one open.
    void CrearConsultas();
    void CierraConsultas();

    bool HayEscucha() const { return escucha_.Instalada(); }

private:
    Componente();

    struct Registro {
        PosicionPublicidad* posicion = nullptr;
        QMetaObject::Connection alDesaparecer;
    };

    QPointer<FrmPublicidadOculta> oculta_;
    QPointer<FrmConsultas> consultas_;
    EscuchaActividad escucha_;
    std::map<Manejador, Registro> registros_;
};

// A window as the component is given it, and the window a handle names when it is one of this program's.
Manejador ManejadorDe(const QWidget* ventana);
QWidget* VentanaDe(Manejador manejador);

} // namespace publicidad
