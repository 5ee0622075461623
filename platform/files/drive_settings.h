#pragma once

#include "drive_map.h"

#include "platform/runtime/error.h"

#include <optional>

namespace files {

// The settings file beside the program that gives the original's drive letters their folders: section
// [Unidades], one key per letter ("A=/media/disquete"). The program writes it where the general settings
// show the folder of each letter it uses: the diskettes A and B, and C, the drive of the DOS programs.
inline constexpr const char* kDrivesFile = "Unidades.ini";

// The folder a fresh install gives the diskette letters A and B: "Disquete A" and "Disquete B" in a
// folder "Tovel" of the user's documents; empty for any other letter.
QString defaultDriveFolder(QChar drive);
// The drive folders of the settings file (read as iniValues reads it), A and B in their default folders
// unless it gives them others.
DriveMap configuredDrives();
// Keeps a letter's folder in the settings file. When the file cannot be written (a program folder installed
// read-only, a link at its name) the folder still holds until the program ends, and the answer is the notice
// that says so, and why; when a file there that was no settings file of this program was set aside to keep
// it, the sentence that tells it.
std::optional<QString> setConfiguredDrive(QChar drive, const QString& folder);
// A letter's default folder is made on its first use; a folder chosen is left as it is (a mount that is not
// there must not be made into an empty folder).
void makeDefaultDriveFolder(const DriveMap& drives, QChar drive);

// The folder, ending in "/", of the diskette letter that `unidad` starts with (the general settings' field),
// ready for a file to be written there: a default folder is made on its first use. A letter without a folder
// raises 68 (driveWithoutFolder); a folder chosen that is not there (a removable disk not mounted) raises 71.
QString readyDriveFolder(const DriveMap& drives, const QString& unidad);

// Error 68 (device unavailable) for a drive letter that has no folder, saying where to give it one.
rt::Error driveWithoutFolder(QChar drive);

// The path of the file `name` on the diskette drive of the general settings (its letter is the first
// character of `drive`) as `drives` map it. A letter without a folder raises 68, saying where to give it one;
// a folder that is not there (no diskette in the drive) raises 71; a name that would leave the folder raises
// 52; a letter's default folder is made on its first use.
QString diskettePath(const DriveMap& drives, const QString& drive, const QString& name);

} // namespace files
