#pragma once

#include "platform/system/program_commands.h"

#include <QString>
#include <QStringList>

namespace forms {
class Ventana;
}

namespace fiscarn {

// What a run of the tax agency's program is for, as the user is told when it is stopped: "Impresión en láser
// del modelo 110" (a feminine noun: it is told «cancelada») and what the stop left undone, "no se ha grabado
// la declaración".
struct TrabajoAgencia {
    QString nombre;
    QString sinHacer;
};

// Runs the tax agency's program, in `carpeta` when given, and waits until the user closes it: on a thread of
// its own, with a wait over `ventana` whose Cancelar ends the program. False when it did not end by itself
// (the user's cancel or the limit): the user has been told what was left undone, and nothing after the run
// may count it as ended. Raises 53 as the program runs do.
bool EjecutaProgramaAgencia(forms::Ventana& ventana, sys::Programa programa, const QStringList& argumentos,
                            const QString& carpeta, const TrabajoAgencia& trabajo);

} // namespace fiscarn
