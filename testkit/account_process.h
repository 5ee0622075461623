#pragma once

#include <QByteArray>
#include <functional>
#include <sys/types.h>

namespace testkit {

// Another program of the machine, run by another account as a second user's would be: a child process of the
// account `user` and of the group `group` alone, under a narrow mask (077), that runs `work` and ends with
// its answer, or with 101 after writing what it raised to `report`. Only the superuser may start one (see
// ActingUser::possible).
pid_t runAsAccount(uid_t user, gid_t group, int report, const std::function<int(int report)>& work);

// Writes `text` on the descriptor `fd`.
void tell(int fd, const QByteArray& text);

// What a child wrote on `fd` until it closed it, waited for no longer than a test may: after 15 seconds what
// came so far, followed by " (waited on)".
QByteArray readUntilClosed(int fd);

} // namespace testkit
