/*
 * Holds the library's one session, built on first use, and sends its errors and questions to
 * message boxes.
 */
#include "migration/modulo_traspaso.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/message_box.h"

namespace traspaso {
namespace {

class AvisosEnCaja final : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override { general::MuestraError(error); }
    int mensaje(const QString& texto, int estilo) override { return forms::MsgBox(texto, estilo); }
};

} // namespace

ModuloTraspaso::ModuloTraspaso() {
    // Completed while the module is still being built, so it is destroyed after the session that
    // points to it.
    static AvisosEnCaja avisos;
    sesion.avisos = &avisos;
}

ModuloTraspaso& moduloTraspaso() {
    static ModuloTraspaso modulo;
    return modulo;
}

} // namespace traspaso
