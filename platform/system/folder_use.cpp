#include "platform/system/folder_use.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sys {

FolderUse::FolderUse(const QString& folder, const QString& fileName, Mode mode) {
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(fileName));
    // Never through a link, never blocking on something that is not a plain file.
    do fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return;
    const int how = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    int result;
    do result = ::flock(fd_, how);
    while (result != 0 && errno == EINTR);
    held_ = result == 0;
    busy_ = !held_ && errno == EWOULDBLOCK;
    if (!held_) {
        ::close(fd_);
        fd_ = -1;
    }
}

FolderUse::~FolderUse() {
    // Closing the descriptor lets the lock go; the file stays for the next program.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace sys
