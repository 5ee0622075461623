// Copiant: the backup program, started by the user from the program folder.
#include "utilities/copiant/backup.h"

#include "platform/forms/toolkit_texts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    const auto textosQt = forms::spanishToolkitTexts();
    copiant::Backup ventana;
    // Closing the window ends the program.
    QObject::connect(&ventana, &QDialog::finished, &aplicacion, [] { QCoreApplication::exit(0); });
    ventana.Show();
    return aplicacion.exec();
}
