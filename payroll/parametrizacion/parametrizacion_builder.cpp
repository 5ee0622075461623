// Builds the shipped default payslip layouts from their readable sources:
//   parametrizacion_builder <sources folder> <output folder>

#include "payroll/parametrizacion/defectos_parametrizacion.h"

#include "platform/runtime/error.h"

#include <QCoreApplication>
#include <iostream>

// Passes the two folders to construyeDefectos and reports the outcome as the exit status: 0 when
// the layouts are built, 1 when an exception stops the work, 2 for a wrong argument count;
// messages go to stderr.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as the first argument.
    if (args.size() != 3) {
        std::cerr << "usage: parametrizacion_builder <sources folder> <output folder>\n";
        return 2;
    }
    try {
        rendak::construyeDefectos(args[1], args[2]);
    } catch (const rt::Error& e) {
        std::cerr << "parametrizacion_builder: " << e.number() << " " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "parametrizacion_builder: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
