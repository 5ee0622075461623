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

ClsPublicidad& Publicidad::creaOFalla() {
    objeto_.reset();
    objeto_ = com::CreateObject<ClsPublicidad>(QString::fromLatin1(kPublicidadProgId));
    return *objeto_;
}

} // namespace app
