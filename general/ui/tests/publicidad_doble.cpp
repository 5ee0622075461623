// Stands in for the advertising component under its programmatic identifier, keeping the rectangles given.
#include "general/ui/tests/publicidad_doble.h"

#include "testkit/publicidad_nula.h"

#include "platform/com/server.h"

#include <map>

namespace publicidad_doble {
namespace {

// A function-local static is created on first use, so the map exists whether the component or a
// reader reaches it first.
std::map<session::Manejador, session::PosicionPublicidad*>& registradas() {
    static std::map<session::Manejador, session::PosicionPublicidad*> mapa;
    return mapa;
}

class PublicidadDoble final : public testkit::PublicidadNula {
public:
    void PosicionBanner(session::Manejador ventana, session::PosicionPublicidad* r) override {
        // Keeps the pointer, not a copy of the rectangle, so a reader sees its present contents.
        // The rectangle must therefore outlive the registration. Registering a window again
        // replaces its pointer.
        registradas()[ventana] = r;
    }
    void SinBanner(session::Manejador ventana) override { registradas().erase(ventana); }
};

} // namespace

// Gives null for a window never registered or already taken off by SinBanner.
const session::PosicionPublicidad* Registrada(session::Manejador ventana) {
    const auto r = registradas().find(ventana);
    return r == registradas().end() ? nullptr : r->second;
}

} // namespace publicidad_doble

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(publicidad_doble::PublicidadDoble, session::kPublicidadClassId,
                                  session::kPublicidadProgId));
