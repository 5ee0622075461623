#pragma once

#include "platform/system/process_tree.h"
#include "platform/system/program_commands.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <atomic>
#include <chrono>

namespace sys {

// How long run() waits: a program still running past `limit`, or once `cancel` is set (by another
// thread: a user's Cancel while the run goes on a thread of its own), is killed with what it started. A limit
// below zero waits for good, which only a program known to end at once may get: even the programs the user
// works in (the tax agency's) have a limit of hours.
struct ProcessWait {
    std::chrono::milliseconds limit{-1};
    const std::atomic<bool>* cancel = nullptr;
};

// Starts the configured outside programs and remembers what it started, so that callers ask
// "is our calculator still running?" instead of searching windows by title.
class ProcessTracker {
public:
    // Starts the program detached (it outlives this one) with extra arguments after the configured ones.
    // Raises 53 (programNotFound) when no command is configured or found, or it cannot be started.
    qint64 start(Programa programa, const QStringList& arguments = {});

    using Wait = ProcessWait;
    // How a program run ended: its exit code (-1 when it crashed or was killed), what it and everything it
    // started wrote, output and errors in the order written, and, after a cancel or the limit, what was still
    // running then (the program, or what it had started) and so was ended, and what of that could not be.
    struct Ended {
        enum class How { Exited, Crashed, TimedOut, Cancelled };
        How how = How::Exited;
        int exitCode = -1;
        QByteArray output;
        QList<RunningProcess> stopped;
        QList<RunningProcess> survivors;
    };
    // Runs the program in `workingFolder` (this process's own when empty) and waits for it as `wait` says
    // (the archiver, the tax agency's programs). The run ends only when the program and every process it
    // started, however it left (a launcher that starts the real program in a session of its own and returns
    // at once), have ended: they all run under a reaper of the run's own (ReapedProgram). A cancel or the
    // limit kills every one of them. Its input is closed, so a program that asks a question fails at once
    // instead of waiting for an answer no one gives. Raises 53 (programNotFound) as start does.
    Ended run(Programa programa, const QStringList& arguments = {}, const QString& workingFolder = {},
              const Wait& wait = {});

    // Whether a process this tracker started for the program is still alive.
    bool isRunning(Programa programa) const;

private:
    struct Started {
        Programa programa;
        qint64 pid;
    };
    QList<Started> started_;
};

// The tracker of this process: every library asks the same one.
ProcessTracker& processes();

} // namespace sys
