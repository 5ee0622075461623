/*
 * Waits, once armed, for a paint event in one window, then queues a callback that prints the
 * memory and quits the loop.
 */
#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench_startup {

long residentKb() {
    std::ifstream status("/proc/self/status");
    // The number starts after the six characters of the label: "VmRSS:  5120 kB" gives 5120.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

void FirstPaint::arm() {
    armed_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    window_.update();
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Paints of child widgets count too; disarming first keeps later ones from queuing a second
    // report.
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

} // namespace bench_startup
