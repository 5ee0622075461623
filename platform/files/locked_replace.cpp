/*
 * Loops until a copy is in place, either under a name still free or over a file whose lock is
 * held. `fill` runs again after a lost race for the name, so it must build its copy afresh each
 * time.
 */
#include "locked_replace.h"

#include "file_steps.h"
#include "posix_file.h"

namespace files {

void replaceUnderLock(const QString& path,
                      const std::function<void(const PosixFile* current, PosixFile& copy)>& fill) {
    for (;;) {
        if (!nameTaken(path)) {
            PosixFile copy = PosixFile::createBeside(path);
            fill(nullptr, copy);
            if (copy.placeAt(path)) {
                copy.close();
                return;
            }
            continue;
        }
        PosixFile current(path, PosixFile::Mode::Update);
        current.lock(LockWait::Save);
        // Another writer put its copy in place meanwhile: that one is the file to copy.
        if (!current.isAt(path)) continue;
        PosixFile copy = PosixFile::createBeside(path);
        copy.takeAccessOf(current);
        fill(&current, copy);
        // Renamed before the old file's lock goes: a writer queued on it then fails isAt and
        // starts over.
        copy.replace(path);
        copy.close();
        current.close();
        return;
    }
}

} // namespace files
