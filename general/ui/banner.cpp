#include "general/ui/banner.h"

#include "platform/com/create_object.h"

#include <QWidget>

namespace general {
namespace {

// A window's handle as the advertising component is given it.
std::uintptr_t manejador(const QWidget& ventana) {
    return reinterpret_cast<std::uintptr_t>(&ventana);
}

} // namespace

void Banner::coloca(const QWidget& ventana, const QRect& r) {
    try {
        publicidad_ =
            com::CreateObject<session::ClsPublicidad>(QString::fromLatin1(session::kPublicidadProgId));
    } catch (const rt::Error&) {
        return; // not installed
    }
    const bool nueva = !rectangulos_.contains(&ventana);
    session::PosicionPublicidad& rectangulo = rectangulos_[&ventana];
    rectangulo = {r.left(), r.top(), r.width(), r.height()};
    publicidad_->PosicionBanner(manejador(ventana), &rectangulo);
    // Connected after the component's own watch, which forgets the window first.
    if (nueva)
        QObject::connect(&ventana, &QObject::destroyed, &vigilante_,
                         [this, clave = &ventana] { rectangulos_.erase(clave); });
}

void Banner::quita(const QWidget& ventana) {
    if (publicidad_) publicidad_->AvisoCierre(manejador(ventana));
}

} // namespace general
