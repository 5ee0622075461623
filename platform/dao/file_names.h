#pragma once

#include <QString>

namespace dao::detail {

// The path of an existing file whose name matches without regard to case, folder by folder (the data files
// of the system are named in any case); the path unchanged when nothing matches.
QString resolvePath(const QString& path);

} // namespace dao::detail
