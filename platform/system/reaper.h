#pragma once

#include "platform/system/process_tree.h"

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
    // A reaper still running is killed with everything under it (killDescendants).
    ~ReapedProgram();
    ReapedProgram(const ReapedProgram&) = delete;
    ReapedProgram& operator=(const ReapedProgram&) = delete;

    bool started() const { return error_ == 0; }
    int error() const { return error_; }
    // The reaper's process number.
    pid_t pid() const { return pid_; }
    // Waits up to `slice` for the reaper to end: its wait status once it has, none while it runs.
    std::optional<int> waitFor(std::chrono::milliseconds slice);
    // Kills every process under the reaper until none is left, or until they have had the time a killed
    // process takes to end: what is left then, out of this user's reach, is returned. With nothing left
    // under it the reaper ends by itself.
    QList<RunningProcess> killDescendants();

private:
    pid_t pid_ = -1;
    int error_ = 0;
    int pidfd_ = -1;
    std::optional<int> status_;
};

} // namespace sys
