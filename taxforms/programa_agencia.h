#pragma once

#include "platform/system/program_commands.h"

#include <QString>
#include <QStringList>

namespace forms {
class Ventana;
}

namespace fiscarn {

// What a run of the tax agency's program is for, as the user is told when it did not end well: "Impresión en
// láser del modelo 110" (a feminine noun: it is told «cancelada»), what such a run left undone, "no se ha
// grabado la declaración", and the error report the program leaves when it refuses its input.
struct TrabajoAgencia {
    QString nombre;
    QString sinHacer;
    QString informe;
};

// How a run ended, as what follows it may count it: by itself with no error report (the only end after which
// a return may be marked printed), by itself leaving its report, whatever its exit code (the report says what
// it refused), or otherwise: a crash, a failing exit code without a report, the user's cancel or the limit,
// of which the user has been told.
enum class FinAgencia { SinErrores, ConErrores, Interrumpido };

// Runs the tax agency's program, in `carpeta` when given, and waits until the user closes it, and with it
// everything the program started, however it left (a launcher that returns at once leaves the real program
// running, in a session of its own or not), before its error report is looked for: on a thread of its own,
// with a wait over `ventana` whose Cancelar ends all of it and names what was still running.
// Every run of the agency's programs goes through here. Raises 53 as the program runs do.
FinAgencia EjecutaProgramaAgencia(forms::Ventana& ventana, sys::Programa programa,
                                  const QStringList& argumentos, const QString& carpeta,
                                  const TrabajoAgencia& trabajo);

} // namespace fiscarn
