#pragma once

#include "drive_map.h"

#include "platform/runtime/error.h"

namespace files {

// The settings file beside the program that gives the original's drive letters their folders: section
// [Unidades], one key per letter ("A=/media/disquete").
inline constexpr const char* kDrivesFile = "Unidades.ini";

// The drive folders of the settings file; none when it is missing.
DriveMap configuredDrives();

// Error 68 (device unavailable) for a drive letter that has no folder, saying where to give it one.
rt::Error driveWithoutFolder(QChar drive);

} // namespace files
