#include "main/app/publicidad.h"

#include "platform/com/create_object.h"

namespace app {

bool Publicidad::crea() {
    try {
        objeto_ = com::CreateObject<ClsPublicidad>(QString::fromLatin1(kPublicidadProgId));
    } catch (const rt::Error&) {
        objeto_.reset();
    }
    return objeto_ != nullptr;
}

} // namespace app
