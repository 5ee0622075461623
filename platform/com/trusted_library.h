#pragma once

#include <QString>

namespace com {

// What loading a library file named in a class registry would load, judged before anything is loaded:
// a registry is a text file, and loading a library runs its initialisers.
struct LibraryFile {
    QString path;    // the file with every link resolved; empty when there is no such file
    QString refusal; // why it may not be loaded ("no está en la carpeta del programa"); empty when it may
};

// A library may be loaded when, links resolved, it is a regular file named "lib<name>.so" (letters, digits
// and "_") standing directly in the program folder, or beside the running program, whose own folder holds
// the libraries it was built with.
LibraryFile checkLibraryFile(const QString& file, const QString& programFolder);

} // namespace com
