#pragma once

#include <QString>
#include <QStringList>

namespace sys {

// Outside programs the system starts; each is a command line chosen in the settings file.
enum class Programa {
    Calculadora,
    EditorTexto,
    Archivador,
    Modelo190, // the tax agency's program for form 190
    Modelo110, // the tax agency's program for return 110
    VisorAyuda,
};

// The settings file beside the program that holds the commands.
inline constexpr const char* kProgramsFile = "Programas.ini";

// The command configured for a program: its executable followed by fixed arguments.
// A program missing from the file gets its default (empty for the tax agency's programs).
QStringList programCommand(Programa programa);

// Writes a command into the settings file (used by the settings windows and tests).
void setProgramCommand(Programa programa, const QString& commandLine);

} // namespace sys
