// Start-up to the first painted main window: the program on an existing data folder (startup_program, which
// loads what the main program loads) beside a bare Qt window with a menu bar (bare_window, a program of its
// own that loads only Qt), each a process started anew for every iteration and timed until it has painted,
// with the resident memory each holds then. The program's figure also gives its ratio to the bare window's,
// measured alternately in the same iterations.
//
// Qt runs on the platform the environment names, offscreen when it names none.

#include "first_paint.h"
#include "testkit/registry.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Start {
    double seconds = 0;
    long residentKb = 0;
};

// A program built beside this one.
std::string besideThis(const char* name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// Runs the program or the bare window as a child and times it until it reports being painted.
Start start(bool program) {
    int out[2];
    if (pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    static std::string programFile = besideThis("startup_program");
    static std::string bareFile = besideThis("bare_window");
    char* programArgs[] = {programFile.data(), nullptr};
    char* bareArgs[] = {bareFile.data(), nullptr};
    char** args = program ? programArgs : bareArgs;
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args, environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string reply;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') reply += c;
    const auto painted = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {std::chrono::duration<double>(painted - begin).count(), std::atol(reply.c_str())};
}

void report(benchmark::State& state, double residentKb) {
    state.counters["resident_MB"] = residentKb / 1024 / static_cast<double>(state.iterations());
}

void BM_BareWindowStart(benchmark::State& state) {
    double resident = 0;
    for (auto _ : state) {
        const Start s = start(false);
        state.SetIterationTime(s.seconds);
        resident += double(s.residentKb);
    }
    report(state, resident);
}
BENCHMARK(BM_BareWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ProgramStart(benchmark::State& state) {
    double resident = 0;
    double programSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const Start s = start(true);
        state.SetIterationTime(s.seconds);
        resident += double(s.residentKb);
        programSeconds += s.seconds;
        bareSeconds += start(false).seconds;
    }
    report(state, resident);
    state.counters["times_bare"] = programSeconds / bareSeconds;
}
BENCHMARK(BM_ProgramStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    // A program folder of its own whose data folder a first start makes, so the timed starts find it made.
    const testkit::TempRegistry folder({"Estadol", "Marcoll"});
    setenv(bench_startup::kProgramFolderVariable, folder.programFolder().toLocal8Bit().constData(), 1);
    start(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
