#pragma once

#include <QString>
#include <QStringList>

namespace registrar {

// Registers every class library of `carpeta` (its "*.so" files, the other platform's "*.dll") in that
// folder's class registry, in name order, and returns the log, one line per library registered:
// "Registrando <file>... OK", or "... ERROR (<number> <text>)" when it could not be. A file that is no class
// library (the program's plain libraries) gets no line, nor does "libprogram.so" in any case. An error
// before the first library (a folder that cannot be read) gets a line of its own.
QStringList RegistrarLibrerias(const QString& carpeta);

} // namespace registrar
