#pragma once

#include <QList>
#include <QString>
#include <sys/types.h>

namespace files {

// A lock the kernel holds on a file for a process of this machine, as its table of locks (/proc/locks) shows
// it: the whole-file kind (flock), or a range of bytes (POSIX, OFD), and the process that took it (0 when
// the table names none). A lock of a process of another machine, over a network file system, is not there.
struct KernelLock {
    enum class Kind { WholeFile, Range };
    Kind kind = Kind::WholeFile;
    bool write = false;
    qint64 pid = 0;
    qint64 start = 0;
    qint64 end = -1; // -1: to the end of the file
};

// The locks held on the file of device `device` and inode `inode`; a waiter's place in the queue is none.
QList<KernelLock> kernelLocksOn(dev_t device, ino_t inode);

// The name of the account `user` (its number when it has none).
QString accountName(uid_t user);
// The account a process of this machine runs as, by its name (its number when it has none); empty for a
// process that is gone.
QString accountOf(qint64 pid);
// The name of a process's program ("tovel"); empty for a process that is gone.
QString programOf(qint64 pid);

} // namespace files
