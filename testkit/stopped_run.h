#pragma once

#include <QString>
#include <functional>

namespace testkit {

// How a run in a child process ended.
struct StoppedRun {
    bool killed = false; // killed at the file step asked for
    int steps = 0;       // the file steps it took, when it ran to its end
    QString error;       // what it raised, when it raised something
};

// Runs `work` in a child process that counts the file steps (platform/files) taken on paths under `under`
// and is killed at step `stopAt` (from 1) before it is taken; 0 lets it run to its end. The crash test of a
// write that spans several files: every stop must leave the old state or the new one.
StoppedRun runStoppedAt(const QString& under, int stopAt, const std::function<void()>& work);

} // namespace testkit
