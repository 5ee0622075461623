#pragma once

#include <QString>
#include <QVariant>

namespace files {

// Sets `key` ("Unidades/A") to `value` in the settings file at `path`, kept in the form Qt's settings read
// (QSettings, IniFormat), everything else in it as it was. The file is replaced whole under its own lock
// (replaceUnderLock), never through a lock file beside it that a stopped program could leave for good. Raises
// the file's error when it cannot be written, and 70 naming who holds its lock past a save's time.
void setIniValue(const QString& path, const QString& key, const QVariant& value);

} // namespace files
