#pragma once

namespace testkit {

// Puts in front of SQLite's default file system layer one that reports each flush of a file and each removal
// of one (the engine's journals) to the file-step watcher of platform/files, before it is taken, so that a
// test that stops a write at each step reaches the database engine's steps too. A refused step fails as an
// I/O error. Tests only.
void reportDatabaseFileSteps();

} // namespace testkit
