#include "platform/system/reaper.h"

#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace sys {
namespace {

// A list of texts as execve takes it; the texts stay where they are while the list is used.
std::vector<char*> pointersTo(QList<QByteArray>& texts) {
    std::vector<char*> pointers;
    for (QByteArray& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Tells the starting process why the program could not be run, and ends.
[[noreturn]] void fail(int report, int error) {
    [[maybe_unused]] const ssize_t told = ::write(report, &error, sizeof error);
    ::_exit(127);
}

// The program, in the reaper's child: the signals as a new program expects them, then its image.
[[noreturn]] void execProgram(const char* executable, char* const* argv, char* const* envp, int report) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::execve(executable, argv, envp);
    fail(report, errno);
}

// Ends the reaper as its program ended: the same exit code, or the same signal, without a core of its own.
[[noreturn]] void endAs(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
        ::kill(::getpid(), signal);
        ::_exit(128 + signal);
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

// The reaper, in the child of this process; only calls that a child of a process of many threads may make.
[[noreturn]] void reap(const char* executable, char* const* argv, char* const* envp, const char* folder,
                       int output, int input, int report) {
    ::setpgid(0, 0);
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) fail(report, errno);
    // Waited for, not ignored: an ignored end would be reaped by the kernel, and the wait would miss it.
    ::signal(SIGCHLD, SIG_DFL);
    if (::dup2(input, STDIN_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0 ||
        ::dup2(output, STDERR_FILENO) < 0)
        fail(report, errno);
    if (folder[0] != '\0' && ::chdir(folder) != 0) fail(report, errno);
    const pid_t program = ::fork();
    if (program < 0) fail(report, errno);
    if (program == 0) execProgram(executable, argv, envp, report);
    // Nothing of this process stays open in the reaper: not the report (whose end tells the start that the
    // program runs), not a lock this process holds through a descriptor it shares.
    if (::close_range(3, ~0U, 0) != 0)
        for (int fd = 3; fd < ::sysconf(_SC_OPEN_MAX); ++fd) ::close(fd);
    int status = 0;
    for (;;) {
        int ended = 0;
        const pid_t which = ::waitpid(-1, &ended, 0);
        if (which == program) status = ended;
        if (which < 0 && errno != EINTR) break; // none left to wait for
    }
    endAs(status);
}

} // namespace

ReapedProgram::ReapedProgram(const Start& start) {
    QList<QByteArray> arguments = start.arguments;
    QList<QByteArray> environment = start.environment;
    const std::vector<char*> argv = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(environment);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        error_ = errno;
        return;
    }
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (input < 0) {
        error_ = errno;
        ::close(report[0]);
        ::close(report[1]);
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0)
        reap(start.executable.constData(), argv.data(), envp.data(), start.folder.constData(), start.output,
             input, report[1]);
    const int forkError = errno;
    ::close(report[1]);
    ::close(input);
    if (pid_ < 0) {
        error_ = forkError;
        ::close(report[0]);
        return;
    }
    // The report ends without a word once the program runs; otherwise it says why it could not.
    int told = 0;
    ssize_t read = 0;
    do read = ::read(report[0], &told, sizeof told);
    while (read < 0 && errno == EINTR);
    ::close(report[0]);
    if (read == sizeof told) {
        error_ = told == 0 ? EINVAL : told;
        waitFor(std::chrono::milliseconds(-1));
        return;
    }
    pidfd_ = int(::syscall(SYS_pidfd_open, pid_, 0));
}

ReapedProgram::~ReapedProgram() {
    if (pid_ > 0 && !status_) {
        // Killed alone, it would leave what it waits for to whoever adopts it, running on.
        killDescendants();
        ::kill(pid_, SIGKILL);
        waitFor(std::chrono::milliseconds(-1));
    }
    if (pidfd_ >= 0) ::close(pidfd_);
}

std::optional<int> ReapedProgram::waitFor(std::chrono::milliseconds slice) {
    if (status_ || pid_ <= 0) return status_;
    if (slice.count() > 0) {
        if (pidfd_ >= 0) {
            pollfd ended{pidfd_, POLLIN, 0};
            ::poll(&ended, 1, int(slice.count()));
        } else {
            ::usleep(useconds_t(slice.count()) * 1000);
        }
    }
    int status = 0;
    pid_t which = 0;
    do which = ::waitpid(pid_, &status, slice.count() < 0 ? 0 : WNOHANG);
    while (which < 0 && errno == EINTR);
    if (which == pid_) status_ = status;
    return status_;
}

QList<RunningProcess> ReapedProgram::killDescendants() {
    constexpr int KilledEnd = 5000;
    constexpr int Pause = 20;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QList<RunningProcess> left = runningDescendantsOf(pid_);
        if (left.isEmpty() || clock.elapsed() >= KilledEnd) return left;
        for (const RunningProcess& p : left) ::kill(static_cast<pid_t>(p.pid), SIGKILL);
        QThread::msleep(Pause);
    }
}

} // namespace sys
