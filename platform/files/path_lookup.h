#pragma once

#include <QString>

namespace files {

// A path written the original's way ("DATOS\EMPRESAS.MDB") with the separators of this system.
QString fromOriginalPath(const QString& path);

// The path on disk that `path` names when letter case is disregarded, as the original's file system did.
// A component that exists exactly as written wins; among other spellings the first in name order is taken;
// from the first component that does not exist on, the rest is kept as given, so a new file gets the name
// it was given. Backslashes are read as separators.
QString findPath(const QString& path);

} // namespace files
