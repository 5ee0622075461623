#pragma once

#include <QString>

namespace sys {

// The folder of the running program: settings, lock file and help file live beside it.
// Tests point it at a temporary folder.
QString programFolder();
void setProgramFolder(const QString& folder);

} // namespace sys
