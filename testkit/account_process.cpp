/*
 * Forks a child that takes on the account's identity, runs the caller's work and leaves through
 * _exit, while the parent gets the pid back at once, or -1 when fork fails. What the child writes
 * to its `report` descriptor can be gathered with readUntilClosed.
 */
#include "testkit/account_process.h"

#include <QElapsedTimer>
#include <exception>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testkit {

void tell(int fd, const QByteArray& text) {
    [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), std::size_t(text.size()));
}

pid_t runAsAccount(uid_t user, gid_t group, int report, const std::function<int(int report)>& work) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const gid_t groups[] = {group};
    // The groups change before the user: without the superuser's identity the process could no
    // longer change them. Exit code 100 says the identity was refused and `work` never ran.
    if (::setgroups(1, groups) != 0 || ::setresgid(group, group, group) != 0 ||
        ::setresuid(user, user, user) != 0)
        ::_exit(100);
    ::umask(077);
    try {
        ::_exit(work(report));
    } catch (const std::exception& error) {
        tell(report, error.what());
    }
    ::_exit(101);
}

QByteArray readUntilClosed(int fd) {
    QByteArray text;
    char buffer[4096];
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) == 0) {
            if (clock.elapsed() > 15000) return text + " (waited on)";
            continue;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return text;
        text.append(buffer, n);
    }
}

} // namespace testkit
