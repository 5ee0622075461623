// Opens the demonstration window on the display, to look at the standard frame.
#include "ventana_demo.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    VentanaDemo ventana;
    ventana.MuestraEmpresa("00001", "EMPRESA DE DEMOSTRACION, S.L.", "02");
    ventana.Show(1);
    return 0;
}
