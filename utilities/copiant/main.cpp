// Copiant: the backup program, started by the user from the program folder.
#include "utilities/copiant/backup.h"

#include "platform/forms/toolkit_texts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    const auto textosQt = forms::spanishToolkitTexts();
    copiant::Backup ventana;
    ventana.Show();
    // A window that unloads as it opens (a second copy on the data folder, once the user is told) has closed
    // before the event loop starts, where its closing would end nothing.
    if (!ventana.isLoaded()) return 0;
    // Closing the window ends the program.
    QObject::connect(&ventana, &QDialog::finished, &aplicacion, [] { QCoreApplication::exit(0); });
    return aplicacion.exec();
}
