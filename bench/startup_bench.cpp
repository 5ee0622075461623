// Start-up to the first painted main window: the program on an existing data folder (startup_program, which
// loads what the main program loads) beside a bare Qt window with a menu bar (bare_window, a program of its
// own that loads only Qt), each a process started anew for every iteration and timed until it has painted,
// with the resident memory each holds then. Each program figure also gives its ratio to the bare window's,
// measured alternately in the same iterations: the program as the benchmark's folder starts it (no
// advertising component), the program with the advertising bar as an install starts it (the component
// registered, its settings and the shipped banner folder beside the program), and the bare window in a
// program that loads the main program's libraries (bare_window_libraries), which is what loading them costs.
//
// Qt runs on the platform the environment names, offscreen when it names none.

#include "first_paint.h"
#include "tamano.h"
#include "testkit/registry.h"

#include <QDir>
#include <QFile>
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

// What a start runs: the program on one of the two program folders, or a bare window.
enum class Kind { Bare, Program, ProgramWithBanner, BareWithLibraries };

// The program folders the program starts on, made by main.
std::string programFolder;
std::string bannerProgramFolder;

// Runs a child of the kind given and times it until it reports being painted.
Start start(Kind kind) {
    int out[2];
    if (pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    static std::string programFile = besideThis("startup_program");
    static std::string bareFile = besideThis("bare_window");
    static std::string librariesFile = besideThis("bare_window_libraries");
    std::string* file = &bareFile;
    if (kind == Kind::Program || kind == Kind::ProgramWithBanner) file = &programFile;
    if (kind == Kind::BareWithLibraries) file = &librariesFile;
    setenv(bench_startup::kProgramFolderVariable,
           (kind == Kind::ProgramWithBanner ? bannerProgramFolder : programFolder).c_str(), 1);
    char* args[] = {file->data(), nullptr};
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
        const Start s = start(Kind::Bare);
        state.SetIterationTime(s.seconds);
        resident += double(s.residentKb);
    }
    report(state, resident);
}

// A start of the kind given, beside the bare window's.
void startBesideBare(benchmark::State& state, Kind kind) {
    double resident = 0;
    double seconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const Start s = start(kind);
        state.SetIterationTime(s.seconds);
        resident += double(s.residentKb);
        seconds += s.seconds;
        bareSeconds += start(Kind::Bare).seconds;
    }
    report(state, resident);
    state.counters["times_bare"] = seconds / bareSeconds;
}

void BM_ProgramStart(benchmark::State& state) {
    startBesideBare(state, Kind::Program);
}

void BM_ProgramStartWithBanner(benchmark::State& state) {
    startBesideBare(state, Kind::ProgramWithBanner);
}

void BM_BareWindowWithTheProgramsLibraries(benchmark::State& state) {
    startBesideBare(state, Kind::BareWithLibraries);
}

const int Iterations = bench_tamano::Tamano(10, 2);
BENCHMARK(BM_BareWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Iterations);
BENCHMARK(BM_ProgramStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Iterations);
BENCHMARK(BM_ProgramStartWithBanner)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Iterations);
BENCHMARK(BM_BareWindowWithTheProgramsLibraries)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Iterations);

// Copies the advertising component's settings file and the shipped banner folder, built beside this
// program, into a program folder.
void shipBanner(const QString& folder) {
    const QString shipped = QString::fromStdString(besideThis(""));
    if (!QFile::copy(shipped + "Publicidad.ini", folder + "Publicidad.ini")) std::abort();
    QDir().mkpath(folder + "banner");
    const QDir banner(shipped + "banner");
    for (const QString& file : banner.entryList(QDir::Files))
        if (!QFile::copy(banner.filePath(file), folder + "banner/" + file)) std::abort();
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    // Program folders of their own whose data folders a first start makes, so the timed starts find them
    // made.
    const testkit::TempRegistry folder({"Estadol", "Marcoll"});
    const testkit::TempRegistry bannerFolder({"Estadol", "Marcoll", "Publicidad"});
    shipBanner(bannerFolder.programFolder());
    programFolder = folder.programFolder().toStdString();
    bannerProgramFolder = bannerFolder.programFolder().toStdString();
    start(Kind::Program);
    start(Kind::ProgramWithBanner);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
