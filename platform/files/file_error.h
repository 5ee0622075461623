#pragma once

#include <QString>

namespace files {

// Raises the runtime error that the original gave for a failed file operation on `path`, chosen from the
// system's error code: 53 file not found, 76 path not found, 70 permission denied, 61 disk full, 57 device
// I/O error, 67 too many files, 68 device unavailable, 75 path/file access error for the rest.
[[noreturn]] void raiseFileError(int systemError, const QString& path);

// As raiseFileError for the opening of a file to read it: a permission refused (70) names the file and that
// it could not be read.
[[noreturn]] void raiseReadError(int systemError, const QString& path);
// As raiseFileError for the opening or the making of a file to write it: a permission refused (70) names the
// file when it exists, else the folder where it could not be made, and that it could not be written.
[[noreturn]] void raiseWriteError(int systemError, const QString& path);
// As raiseFileError for a change of the folder that holds `path` (the file made, renamed or removed there): a
// permission refused (70) names the folder and that it could not be written in.
[[noreturn]] void raiseFolderWriteError(int systemError, const QString& path);

// Raises 75 for a symbolic link found where a file of ours is opened, naming it: nothing is read or written
// through a link to wherever it points.
[[noreturn]] void raiseSymbolicLink(const QString& path);

// Raises 75 for a folder, a named pipe or a device found where a file is opened, naming it: none is read or
// written as a file, nor waited on.
[[noreturn]] void raiseNotAFile(const QString& path);

// Whether the folder that would hold `path` exists: a missing file there is "file not found", not
// "path not found".
bool parentFolderExists(const QString& path);

} // namespace files
