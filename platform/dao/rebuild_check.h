#pragma once

#include <QString>

namespace dao::detail {

// Whether a database made again at `path` opens as the program opens each of its databases: the engine's
// catalog there, the file whole to SQLite's integrity check, every table's definition read through the
// catalog, which describes each of its fields and no index that is not there. When it does not, raises 3049
// naming the damaged `database`, which is then left as it was.
void checkOpensAsTheProgramOpens(const QString& path, const QString& database);

} // namespace dao::detail
