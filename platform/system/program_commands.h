#pragma once

#include "platform/runtime/error.h"

#include <QString>
#include <QStringList>

namespace sys {

// Outside programs the system starts; each is a command line chosen in the settings file.
enum class Programa {
    Calculadora,
    EditorTexto,
    Archivador,
    Modelo190,     // the tax agency's program for form 190
    Modelo110,     // the tax agency's program for return 110
    Validacion190, // the tax agency's validation program for the form-190 diskette file
    VisorAyuda,
};

// The settings file beside the program that holds the commands.
inline constexpr const char* kProgramsFile = "Programas.ini";

// The command configured for a program: its executable followed by fixed arguments. A program missing from
// the file gets its default: the first of the usual programs of its kind installed on the machine (found on
// the search path), or nothing when none is (always nothing for the tax agency's programs).
QStringList programCommand(Programa programa);

// The command of a program that can be started: configured (or found by default) and its executable found.
// Raises 53 (programNotFound) otherwise.
QStringList requiredCommand(Programa programa);

// What the user is told the program is ("el programa de la Agencia Tributaria para el modelo 190").
QString programDescription(Programa programa);

// Writes a command into the settings file (used by the settings windows and tests), as files::setIniValue
// writes a setting; answers and raises what that does.
QString setProgramCommand(Programa programa, const QString& commandLine);

// Error 53 telling the user that the program is not on this machine (`command` empty: none configured or
// found; otherwise the command that could not be started) and where to name the one to use.
rt::Error programNotFound(Programa programa, const QStringList& command);

} // namespace sys
