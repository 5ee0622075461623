#pragma once

#include <QByteArray>
#include <QList>
#include <chrono>
#include <optional>
#include <sys/types.h>

namespace sys {

// A program started under a reaper of its own: a child of this process, in a process group of its own, that
// the kernel makes the parent of every process the program leaves behind (it is their subreaper), whatever
// it did to leave (a session of its own, a double fork). The reaper waits for every one of them and only then
// ends, as the program itself ended: its exit code, or the signal that ended it. What the program starts thus
// never runs on unseen once the reaper has ended, and while the reaper runs it stays among its descendants.
class ReapedProgram {
public:
    struct Start {
        QByteArray executable; // a path
        QList<QByteArray> arguments;
        QList<QByteArray> environment; // "NAME=value"
        QByteArray folder;             // this process's own when empty
        int output = -1;               // where its output and errors go; its input is closed
    };
    // Raises nothing: started() tells whether the program could be run, and error() why not (errno).
    explicit ReapedProgram(const Start& start);
    // A reaper still running is killed with what it waits for.
    ~ReapedProgram();
    ReapedProgram(const ReapedProgram&) = delete;
    ReapedProgram& operator=(const ReapedProgram&) = delete;

    bool started() const { return error_ == 0; }
    int error() const { return error_; }
    // The reaper's process number.
    pid_t pid() const { return pid_; }
    // Waits up to `slice` for the reaper to end: its wait status once it has, none while it runs.
    std::optional<int> waitFor(std::chrono::milliseconds slice);

private:
    pid_t pid_ = -1;
    int error_ = 0;
    int pidfd_ = -1;
    std::optional<int> status_;
};

} // namespace sys
