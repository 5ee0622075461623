// Registrar: registers the class libraries of its program folder, started by the user from there.
#include "utilities/registrar/frm_registrar.h"

#include "platform/forms/toolkit_texts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    const auto textosQt = forms::spanishToolkitTexts();
    registrar::frmRegistrar ventana;
    ventana.Show(1);
    return 0;
}
