/*
 * Detects unsaved edits in a record window and presses Cancela to drop those a check left, keeping
 * the prompts this raises.
 */
#include "registro_al_usuario.h"

#include "general/ui/ventana_registro.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "testkit/window_actions.h"

namespace app::prueba {

bool conCambios(forms::Ventana& ventana) {
    // Null for a window of another kind, which so counts as unchanged.
    auto* registro = dynamic_cast<general::VentanaRegistro*>(&ventana);
    return registro && registro->hayCambios();
}

void deshazLoProbado(forms::Ventana& ventana, bool cambiadaAntes, const forms::ScriptedMessages& mensajes,
                     QStringList& dichos) {
    if (cambiadaAntes || !conCambios(ventana) || !ventana.findControl(QStringLiteral("Cancela"))) return;
    // Counted before the press, so that prompts told earlier are not added again.
    const qsizetype antes = mensajes.messages().size();
    testkit::press(ventana, QStringLiteral("Cancela"));
    dichos << mensajes.prompts().mid(antes);
}

} // namespace app::prueba
