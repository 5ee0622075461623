#pragma once

#include <QString>
#include <sys/types.h>

namespace files {

// What the program makes or puts in a folder takes what the folder gives its users, whatever the maker's
// mask: a data folder or a drive that an office shares through its group (setgid, group-writable), or one
// open to all with the sticky bit, gives every file made there to the same group. A file takes its owner's
// reading and writing and the folder's group bits (0660 in a folder of mode 2770 or 1777), a folder its
// owner's bits, the folder's group bits and its setgid bit (2770, or 0770 in a folder of mode 1777), each
// with the folder's group where the system lets us; where it does not (a folder whose group is none of this
// user's), the group it keeps is the maker's own, which gets no more than others (0600 in a folder of mode
// 1777). Others never write them, even in a folder open to all, which gives others nothing at all; a folder
// that lets others read gives them reading (0644 and 0755 in a folder of mode 0755). What cannot be given
// leaves it as made, which its maker can still use.

// Gives the open file `fd` the bits and group of `folder`: a file just made or about to be put there.
void shareAsFolder(int fd, const QString& folder);

// Gives the open file or folder `fd` the group `group` and the bits `mode`; where the system does not let us
// give that group (none of this user's), the group bits are no more than those of others: the group the file
// keeps is the maker's, not the folder's users'. False, with errno, when the bits could not be given.
bool giveAccess(int fd, mode_t mode, gid_t group);

// Widens the open file `fd` at `path`, one of ours that was made narrower than its folder (an older lock
// file): it keeps its bits but writing for others and gains the folder's, and takes its group. Nothing for
// another user's file.
void widenToFolder(int fd, const QString& path);

// Widens the file at `path`, just written whole by this program through a library that makes it with its
// maker's mask under another name (settings, the class registry), as widenToFolder does.
void widenWrittenFile(const QString& path);

// Makes the folder `path` with the mode and group of the folder that holds it; false when something has the
// name. Raises the folder's write error (file_error.h) when it cannot be made.
bool makeSharedFolder(const QString& path);

// Gives the folder `path`, just made by this program, the mode and group of the folder that holds it.
void shareAsParent(const QString& path);

// Whether this program's user may replace or remove what has the name `path` in its folder: in a folder with
// the sticky bit only its owner, the folder's owner or the superuser may. True when nothing has the name.
bool mayReplace(const QString& path);

// Whether what has the name `path` is of the users of its folder: this program's user's, or of the folder's
// group, as what its users make there is. In a folder open to all, what an account outside them put there is
// not; nor is anything when nothing has the name.
bool ofFoldersUsers(const QString& path);

// The name of the user who owns what has the name `path`; empty when it is this program's user or nothing
// has the name.
QString otherOwnerOf(const QString& path);
// The name of the user who owns what has the name `path`, this program's user too (the number where the
// system has no name for it); empty when nothing has the name.
QString ownerOf(const QString& path);

} // namespace files
