#pragma once

#include <QString>
#include <QStringList>

namespace registrar {

// Registers every class library of `carpeta` (its "*.so" files, the other platform's "*.dll") in that
// folder's class registry, in name order, and returns the log, one line per library file:
// "Registrando <file>... OK" once it is registered, "... OMITIDA (no es una librería de clases)" for one of
// the program's plain libraries, "... ERROR (<number> <text>)" when it could not be, with why. Each library
// is loaded by the registration program in a process of its own, so that one that is damaged or lacks a
// library it needs ends that process, not this one, and gets its line; a process that does not end in time
// is stopped. A registry whose lock another program holds past its limit ends the run at the first library
// it refuses, whose line names the lock file, that program and its user. The program library that is not the
// suite's, "program.so" or "libprogram.so" in any case, is left alone and gets no line. An error before the
// first library (a folder that cannot be read) gets a line of its own.
QStringList RegistrarLibrerias(const QString& carpeta);

// The registration program beside this one, which registers one library in a folder's registry.
QString ProgramaRegistro();

} // namespace registrar
