#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace files {

// The most a settings file of this program holds: what it writes (a folder for each drive letter, a command
// for each program it starts, each as long as the system lets a path be and escaped as Qt's settings escape
// it) with room to spare for lines a user adds by hand.
inline constexpr qint64 kLongestSettingsFile = 1 << 20;

// The values of the settings file at `path` by key ("Unidades/A"), as Qt's settings (QSettings, IniFormat)
// read them, the file read no further than kLongestSettingsFile (readNoteText). None when nothing is there,
// and when what is there is no settings file of this program: no plain file, one larger than it writes, or
// one that Qt's settings cannot read, which the next save sets aside (setIniValue). A link is read where it
// leads, as a read through it changes nothing.
QVariantMap iniValues(const QString& path);

// Sets `key` ("Unidades/A") to `value` in the settings file at `path`, kept in the form Qt's settings read,
// everything else in it as it was. The file is replaced whole under its own lock (replaceUnderLock), never
// through a lock file beside it that a stopped program could leave for good, and never through a link: one
// at its name is refused (75), naming it, and what it leads to is left as it is. A file there that is no
// settings file of this program (larger than it writes, or one Qt's settings cannot read) is set aside
// (putAside) and the setting kept in a new one: the answer is the sentence that tells it, empty when nothing
// was set aside. Raises the file's error when it cannot be written, 70 naming who holds its lock past a
// save's time, and 70 naming the owner of a file to set aside that this user may not move.
QString setIniValue(const QString& path, const QString& key, const QVariant& value);

} // namespace files
