#pragma once

#include <QString>

namespace files {

// The steps of a write that decide what a stop at any moment leaves on disk: a flush of a file or of a
// folder's entries to the disk, a change of name and a removal. Our writers of the data folder take them
// through the functions below, so that a test can stop or fail a write at each of them in turn.
enum class FileStep { Sync, Rename, Unlink };

// Told of each step before it is taken, with the path it touches; false makes the step fail as an I/O
// error would. Only tests set one.
using FileStepWatcher = bool (*)(FileStep step, const char* path);
void setFileStepWatcher(FileStepWatcher watcher);
// Whether the step may be taken: always without a watcher. For a layer that takes such steps on its own
// (the database engine's file system layer in the tests).
bool fileStepAllowed(FileStep step, const char* path);

// Whether anything has the name: a file, a folder or a link, one that leads nowhere included.
bool nameTaken(const QString& path);

// The steps, each told first. A failure raises the runtime error of file_error.h.
void syncDescriptor(int descriptor, const QString& path);
// Makes durable the entries of the folder that holds `path`, a change of name among them.
void syncFolderOf(const QString& path);
// Gives `from` the name `to`, replacing what has it.
void renameReplacing(const QString& from, const QString& to);
// Gives `from` the name `to` unless something has that name: false then, with nothing changed.
bool renameIfFree(const QString& from, const QString& to);
// Removes the file; false when there was none.
bool removeFile(const QString& path);
// Removes the folder with all it holds; false when there was none. Each entry goes through its folder's own
// descriptor, opened without following a link: a link met anywhere, `path` itself included, is removed as
// a link and nothing it points to is touched.
bool removeFolder(const QString& path);

} // namespace files
