#include "general/ui/sesion_libreria.h"

#include "general/ui/ventana_estandar.h"

#include "platform/com/create_object.h"
#include "platform/dao/engine.h"

namespace general {
namespace {

// A window's handle as the advertising component is given it.
std::uintptr_t manejador(const QWidget& ventana) {
    return reinterpret_cast<std::uintptr_t>(&ventana);
}

} // namespace

void SesionLibreria::ventanaAbierta(VentanaEstandar& ventana) {
    try {
        publicidad_ =
            com::CreateObject<session::ClsPublicidad>(QString::fromLatin1(session::kPublicidadProgId));
    } catch (const rt::Error&) {
        return; // not installed: the window goes without its banner
    }
    const QRect r = ventana.RectanguloBanner();
    rectangulo_ = {r.left(), r.top(), r.width(), r.height()};
    publicidad_->PosicionBanner(manejador(ventana), &rectangulo_);
}

void SesionLibreria::ventanaCerrada(VentanaEstandar& ventana) {
    if (publicidad_) publicidad_->AvisoCierre(manejador(ventana));
    dao::DBEngine::Idle();
}

} // namespace general
