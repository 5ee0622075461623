/*
 * Reads the active company from the session and creates the payroll object on first use.
 */
#include "main/app/sesion_programa.h"

#include "general/core/bas_general.h"
#include "platform/com/create_object.h"

namespace app {

bool SesionPrograma::empresaActiva() const {
    return general::ConvierteNumero(empresa().codigo) != 0;
}

session::ClsEstadol& SesionPrograma::objEstadol() {
    // A creation that throws leaves the pointer empty, so the next call tries again.
    if (!ObjEstadol)
        ObjEstadol = com::CreateObject<session::ClsEstadol>(QString::fromLatin1(session::kClsEstadolClassId),
                                                            QStringLiteral("Estadol"));
    return *ObjEstadol;
}

} // namespace app
