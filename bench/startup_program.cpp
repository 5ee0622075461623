// The start-up benchmark's program: the main program's start on the program folder the benchmark names, in a
// program of its own that loads what the main program loads and no more, printing its resident memory once
// its window has been painted ready for use.

#include "first_paint.h"
#include "main/app/menuih.h"
#include "platform/files/folders.h"
#include "platform/forms/font_config_warm_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    forms::FontConfigWarmUp fonts;
    QApplication application(argc, argv);
    files::setProgramFolder(qEnvironmentVariable(bench_startup::kProgramFolderVariable));
    app::SesionPrograma sesion;
    app::MENUIH ventana(sesion);
    bench_startup::FirstPaint watch(ventana);
    fonts.wait();
    ventana.Show();
    watch.arm();
    return application.exec();
}
