#pragma once

#include <QString>

namespace files {

// The program folder, always ending in "/": the folder of the running executable unless a test or a tool
// has set another one.
QString programFolder();
// Points the program folder elsewhere; an empty text goes back to the executable's folder.
void setProgramFolder(const QString& folder);

// `RutaDatos`: the program folder's "DATOS/" (an existing folder of that name in any case is used), where
// every database and record file lives.
QString dataFolder();
// Makes the data folder exist and returns it; a missing program folder raises 76.
QString ensureDataFolder();

} // namespace files
