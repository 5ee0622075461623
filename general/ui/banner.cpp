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
    rectangulo_ = {r.left(), r.top(), r.width(), r.height()};
    publicidad_->PosicionBanner(manejador(ventana), &rectangulo_);
}

void Banner::quita(const QWidget& ventana) {
    if (publicidad_) publicidad_->AvisoCierre(manejador(ventana));
}

} // namespace general
