#pragma once

#include <QStringList>

namespace forms {
class ScriptedMessages;
class Ventana;
} // namespace forms

namespace app::prueba {

// Whether the window shows a record with changes not saved.
bool conCambios(forms::Ventana& ventana);

// A window whose record the tries of a check changed, when it had none before, is emptied with its Cancela
// button as the user does, so that it closes as it would have; the prompts of the messages told are added
// to `dichos`.
void deshazLoProbado(forms::Ventana& ventana, bool cambiadaAntes, const forms::ScriptedMessages& mensajes,
                     QStringList& dichos);

} // namespace app::prueba
