#include "main/app/publicidad.h"

#include "platform/com/create_object.h"

namespace app {

bool Publicidad::crea() {
    try {
        creaOFalla();
    } catch (const rt::Error&) {
        // passed over: the program runs without the component
    }
    return objeto_ != nullptr;
}

session::ClsPublicidad& Publicidad::creaOFalla() {
    objeto_.reset();
    objeto_ = com::CreateObject<session::ClsPublicidad>(QString::fromLatin1(session::kPublicidadProgId));
    return *objeto_;
}

} // namespace app
