#pragma once

#include <QString>

namespace com {

// Loads a class library and calls its registration entry point for a program folder's registry, as an
// installer does. Errors: 53 for a missing library file, 48 for a file the loader refuses (a dependency
// missing, a damaged file: its reason in the text), 453 for a library that is no class library (it lacks the
// entry point), and the number the entry point answers when it fails.
void registerLibrary(const QString& programFolder, const QString& libraryFile);
void unregisterLibrary(const QString& programFolder, const QString& libraryFile);

} // namespace com
