// The start-up benchmark's floor: a bare Qt window with a menu bar, the size of the screen as the program's
// main window, in a program of its own that loads only Qt, printing its resident memory once painted. Built
// with TOVEL_BENCH_LIBRARIES, the same window in a program that loads the main program's libraries too.

#include "first_paint.h"
#ifdef TOVEL_BENCH_LIBRARIES
#include "main/app/menuih.h"
#endif

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
#ifdef TOVEL_BENCH_LIBRARIES
    // A use of the main window's library, so that it and all it needs are loaded.
    if (!app::MENUIH::staticMetaObject.className()) return 1;
#endif
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&Archivos", "&Nóminas", "&Seg.Soc.", "&Hacienda", "&INEM", "&Convenio",
                             "&Utilidades", "Serv. &Tec", "A&cerca de", "A&yuda"})
        window.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("Entrada"));
    window.resize(QGuiApplication::primaryScreen()->geometry().size());
    bench_startup::FirstPaint watch(window);
    window.show();
    watch.arm();
    return application.exec();
}
