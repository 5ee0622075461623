#pragma once

#include <QString>
#include <QStringList>

namespace files {

// A path written the original's way ("DATOS\EMPRESAS.MDB") with the separators of this system.
QString fromOriginalPath(const QString& path);

// The path on disk that `path` names when letter case is disregarded, as the original's file system did.
// A component that exists exactly as written wins; among other spellings the first in name order is taken;
// from the first component that does not exist on, the rest is kept as given, so a new file gets the name
// it was given. Backslashes are read as separators.
QString findPath(const QString& path);

// The plain files of a folder (hidden ones left out) that match any of the masks, "*" and "?" as the
// original's file system read them and without regard to case ("N*.MDB" takes "n0000101.mdb"; "*.*" takes
// every file, names without an extension too), each once, in name order.
QStringList filesMatching(const QString& folder, const QStringList& masks);

} // namespace files
