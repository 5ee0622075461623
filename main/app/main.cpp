#include "main/app/menuih.h"

#include "platform/files/folders.h"
#include "platform/forms/font_config_warm_up.h"
#include "platform/forms/message_box.h"
#include "platform/forms/toolkit_texts.h"
#include "platform/system/help.h"
#include "platform/system/single_instance.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    forms::FontConfigWarmUp fuentes;
    QApplication aplicacion(argc, argv);
    const auto textosQt = forms::spanishToolkitTexts();
    // One copy at a time: a second one ends before any window or file is touched. A lock file that cannot be
    // made is no other copy: the user is told why the program cannot start.
    sys::SingleInstance unico(QString::fromLatin1(sys::kMainProgramLock));
    if (!unico.acquire()) {
        if (unico.heldByAnother()) return 0;
        forms::MsgBox(
            unico.path().isEmpty()
                ? QStringLiteral("No se puede crear el fichero de bloqueo con el que el programa se abre una "
                                 "sola vez: la sesión no da al usuario una carpeta de ejecución en la que "
                                 "grabarlo (XDG_RUNTIME_DIR).")
                : QStringLiteral("No se puede crear el fichero de bloqueo %1, con el que el programa se abre "
                                 "una sola vez. Compruebe los permisos de su carpeta y el espacio libre del "
                                 "disco.")
                      .arg(QDir::toNativeSeparators(unico.path())),
            forms::vbCritical, app::kTituloPrograma);
        return 1;
    }

    sys::help().setHelpFile(files::programFolder() + QStringLiteral("Druvel.hlp"));

    app::SesionPrograma sesion;
    app::MENUIH ventana(sesion);
    fuentes.wait();
    ventana.Show();
    return aplicacion.exec();
}
