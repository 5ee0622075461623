#pragma once

#include <QString>

namespace com {

// Loads a class library and calls its registration entry point for a program folder's registry, as an
// installer does. Errors: 53 for a missing library file, 48 for a file the loader refuses (a dependency
// missing, a damaged file: its reason in the text), 453 for a library that is no class library (it lacks the
// entry point), and the error the entry point failed with, as the registry raised it: a lock of the registry
// held by another program past its limit (files::LockHeld) naming the program and its user among them.
void registerLibrary(const QString& programFolder, const QString& libraryFile);
void unregisterLibrary(const QString& programFolder, const QString& libraryFile);

// The exit status of the registration program (tovel-regsvr) when the registry's lock is held by another
// program past its limit: every library after the one refused would wait as long for the same holder, so the
// program stops there, and so does whoever runs it for a folder's libraries.
inline constexpr int kRegistryLockHeld = 3;

} // namespace com
