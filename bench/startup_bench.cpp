// Start-up to the first painted main window: the program on an existing data folder beside a bare Qt window
// with a menu bar, each a process of its own started anew for every iteration and timed until it has painted,
// with the resident memory each holds then. The program's figure also gives its ratio to the bare window's,
// measured alternately in the same iterations.
//
// Qt runs on the platform the environment names, offscreen when it names none.

#include "main/app/menuih.h"
#include "platform/files/folders.h"
#include "testkit/registry.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const char* const kFolderVariable = "TOVEL_BENCH_PROGRAM_FOLDER";

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// In the child: once `window` has been painted ready for use, tells the parent its resident memory and ends.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& window) : window_(window) {}
    void arm() {
        armed_ = true;
        qApp->installEventFilter(this);
        window_.update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (armed_ && event->type() == QEvent::Paint && widget && widget->window() == &window_) {
            armed_ = false;
            // After this paint has reached the screen.
            QTimer::singleShot(0, [] {
                std::printf("%ld\n", residentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget& window_;
    bool armed_ = false;
};

int bareWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&Archivos", "&Nóminas", "&Seg.Soc.", "&Hacienda", "&INEM", "&Convenio",
                             "&Utilidades", "Serv. &Tec", "A&cerca de", "A&yuda"})
        window.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("Entrada"));
    window.resize(QGuiApplication::primaryScreen()->geometry().size()); // as the main window takes the screen
    FirstPaint watch(window);
    window.show();
    watch.arm();
    return application.exec();
}

int program(int argc, char** argv) {
    QApplication application(argc, argv);
    files::setProgramFolder(qEnvironmentVariable(kFolderVariable));
    app::SesionPrograma sesion;
    app::MENUIH ventana(sesion);
    FirstPaint watch(ventana);
    ventana.Show();
    watch.arm();
    return application.exec();
}

struct Start {
    double seconds = 0;
    long residentKb = 0;
};

// Runs this program as the child `which` and times it until it reports being painted.
Start start(const char* which) {
    int out[2];
    if (pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char self[] = "/proc/self/exe";
    char child[] = "--child";
    std::string kind = which;
    char* args[] = {self, child, kind.data(), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, &actions, nullptr, args, environ) != 0) std::abort();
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
        const Start s = start("bare");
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
        const Start s = start("program");
        state.SetIterationTime(s.seconds);
        resident += double(s.residentKb);
        programSeconds += s.seconds;
        bareSeconds += start("bare").seconds;
    }
    report(state, resident);
    state.counters["times_bare"] = programSeconds / bareSeconds;
}
BENCHMARK(BM_ProgramStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child")
        return std::string(argv[2]) == "bare" ? bareWindow(argc, argv) : program(argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    // A program folder of its own whose data folder a first start makes, so the timed starts find it made.
    const testkit::TempRegistry folder({"Estadol", "Marcoll"});
    setenv(kFolderVariable, folder.programFolder().toLocal8Bit().constData(), 1);
    start("program");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
