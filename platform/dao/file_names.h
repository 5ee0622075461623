#pragma once

#include <QString>

namespace dao::detail {

// The path of an existing file whose name matches without regard to case, folder by folder (the data files
// of the system are named in any case); the path unchanged when nothing matches.
QString resolvePath(const QString& path);

// The path the engine opens for a database file: its folder with every link on the way to it followed (a data
// folder reached through a link, a disk mounted elsewhere) and the file's own name as given, so that the
// engine, which follows no link, opens the file there and still refuses a file that is itself a link.
QString throughFolderLinks(const QString& path);

// Refuses a database file that is itself a link, naming it (75).
[[noreturn]] void raiseDatabaseLink(const QString& path);

} // namespace dao::detail
