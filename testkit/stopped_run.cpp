/*
 * Forks a child that does the work with a watcher on its file steps, so that it can be killed at a
 * chosen step while the parent lives on. The child counts in `watch` and sends a Report down a
 * pipe when it ends; the parent reads that first and then reaps the child. A killed child sends no
 * report, so its step count stays 0.
 */
#include "testkit/stopped_run.h"

#include "platform/files/file_steps.h"
#include "platform/runtime/error.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace testkit {
namespace {

struct Watch {
    QByteArray under;
    int stopAt = 0;
    int steps = 0;
} watch;

bool count(files::FileStep, const char* path) {
    if (!QByteArray(path).startsWith(watch.under)) return true;
    // Counted before comparing, so the first step is 1 and a `stopAt` of 0 never matches.
    if (++watch.steps == watch.stopAt) ::kill(::getpid(), SIGKILL);
    return true;
}

// What the child sends back: its step count, then what it raised.
struct Report {
    int steps = 0;
    char error[512] = {};
};

} // namespace

StoppedRun runStoppedAt(const QString& under, int stopAt, const std::function<void()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        Report report;
        watch = {QFile::encodeName(under), stopAt, 0};
        files::setFileStepWatcher(count);
        try {
            work();
        } catch (const rt::Error& e) {
            std::snprintf(report.error, sizeof report.error, "%d %s", e.number(), e.what());
        } catch (const std::exception& e) {
            std::snprintf(report.error, sizeof report.error, "%s", e.what());
        }
        report.steps = watch.steps;
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], &report, sizeof report);
        // _exit flushes no stdio buffers, so what the work printed is flushed by hand first.
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(pipe[1]);
    StoppedRun run;
    Report report;
    // The parent's own write end is closed by now, so a child killed before its report gives end
    // of file here instead of a wait without end.
    const bool reported = ::read(pipe[0], &report, sizeof report) == sizeof report;
    ::close(pipe[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) break;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (reported) {
        run.steps = report.steps;
        run.error = QString::fromUtf8(report.error);
    }
    return run;
}

} // namespace testkit
