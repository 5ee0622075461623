#include "platform/system/folder_use.h"

#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QDir>

namespace sys {

FolderUse::FolderUse(const QString& folder, const QString& fileName, Mode mode) {
    try {
        // Never through a link, never blocking on something that is not a plain file.
        auto file = std::make_unique<files::PosixFile>(QDir(folder).filePath(fileName),
                                                       files::PosixFile::Mode::Shared);
        busy_ = !file->tryHold(mode == Mode::Shared ? files::PosixFile::Hold::Shared
                                                    : files::PosixFile::Hold::Exclusive);
        if (!busy_) file_ = std::move(file);
    } catch (const rt::Error& error) {
        failure_ = error.description();
    }
}

// Closing the file lets the lock go; the file stays for the next program.
FolderUse::~FolderUse() = default;

} // namespace sys
