#pragma once

#include <QString>
#include <QStringList>

namespace testkit {

// Every entry under `folder`, one line each, by its name under the folder and a digest of its bytes (a link
// by where it points, never followed), nothing opened for a write: two listings are equal only when nothing
// under the folder changed.
QStringList bytesUnder(const QString& folder);

// What `from` holds made again under `to`: files with their bytes and modes, folders, and links as links to
// where they point, none followed.
void copyFolder(const QString& from, const QString& to);

} // namespace testkit
