#include "main/app/menuih.h"

#include "platform/files/folders.h"
#include "platform/system/help.h"
#include "platform/system/single_instance.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    // One copy at a time: a second one ends before any window or file is touched.
    sys::SingleInstance unico(QStringLiteral("Tovel.lck"));
    if (!unico.acquire()) return 0;

    sys::help().setHelpFile(files::programFolder() + QStringLiteral("Druvel.hlp"));

    app::SesionPrograma sesion;
    app::MENUIH ventana(sesion);
    ventana.Show();
    return aplicacion.exec();
}
