#pragma once

#include <QString>

namespace files {

// What the program makes or puts in a folder takes what the folder gives its users, whatever the maker's
// mask: a data folder or a drive that an office shares through its group (setgid, group-writable), or one
// open to all with the sticky bit, gives every file made there the same users. A file takes the folder's read
// and write bits and a folder its whole mode, each with the folder's group where the system lets us; what
// cannot be given leaves it as made, which its maker can still use.

// Gives the open file `fd` the bits and group of `folder`: a file just made or about to be put there.
void shareAsFolder(int fd, const QString& folder);

// Widens the open file `fd` at `path`, one of ours that was made narrower than its folder (an older lock
// file): it keeps its bits and gains the folder's, and takes its group. Nothing for another user's file.
void widenToFolder(int fd, const QString& path);

// Widens the file at `path`, just written whole by this program through a library that makes it with its
// maker's mask under another name (settings, the class registry), as widenToFolder does.
void widenWrittenFile(const QString& path);

// Makes the folder `path` with the mode and group of the folder that holds it; false when something has the
// name. Raises the folder's write error (file_error.h) when it cannot be made.
bool makeSharedFolder(const QString& path);

// Gives the folder `path`, just made by this program, the mode and group of the folder that holds it.
void shareAsParent(const QString& path);

// The name of the user who owns what has the name `path`; empty when it is this program's user or nothing
// has the name.
QString otherOwnerOf(const QString& path);

} // namespace files
