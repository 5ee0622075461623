#pragma once

#include "testkit/temp_program_folder.h"

#include <QString>
#include <vector>

namespace fiscarn::prueba {

// An end of a run of the tax agency's program that made no print, and what the user is told of it.
struct FinAgenciaPrueba {
    const char* fin;
    QString mensaje;
};

// A stand-in of the agency's program that ends as its first argument says: "cae" crashes, "falla" ends with
// the code 3, "informa" leaves its error report at `informe` (from the program folder) and ends with the
// code 3, "desprende" is a launcher that ends well at once while the program it started, in its group,
// leaves the report a moment later, and "separa" one whose program does so in a session of its own, as
// launchers that detach what they start do. Its command, to be followed by the end.
inline QString ProgramaQueTermina(const testkit::TempProgramFolder& programa, const QString& informe) {
    return "sh " +
           programa.writeFile("termina.sh",
                              "d=$(dirname \"$0\")\n"
                              "case $1 in\n"
                              "  cae) kill -9 $$ ;;\n"
                              "  falla) exit 3 ;;\n"
                              "  informa) echo 'Error en la casilla 01' > \"$d/" +
                                  informe.toUtf8() +
                                  "\"; exit 3 ;;\n"
                                  "  desprende) (sleep 0.3; echo 'Error en la casilla 01' > \"$d/" +
                                  informe.toUtf8() +
                                  "\") & exit 0 ;;\n"
                                  "  separa) setsid sh -c \"sleep 0.3; echo 'Error en la casilla 01' > '$d/" +
                                  informe.toUtf8() +
                                  "'\" & exit 0 ;;\n"
                                  "esac\n") +
           " ";
}

// The ends, each with what the user is told: of a crash and of a failing code, that the run `trabajo`
// of the program `descripcion` is left unfinished and what it left undone (`sinHacer`); of a report, left by
// the program or by what its launcher started, in its group or in a session of its own, the offer to show it
// (the mends: a launcher that returned at once counted as a print, before the program had written its
// report; then one whose program left its group).
inline std::vector<FinAgenciaPrueba> FinesSinImpresion(const QString& trabajo, const QString& descripcion,
                                                       const QString& sinHacer) {
    const QString sinTerminar = trabajo + " sin terminar: " + descripcion + " ";
    const QString queda = "; " + sinHacer + ".";
    return {
        {"cae", sinTerminar + "se ha interrumpido de forma anómala" + queda},
        {"falla", sinTerminar + "ha terminado con el código de error 3 sin dejar informe de errores" + queda},
        {"informa", QStringLiteral("Visualizar fichero de errores")},
        {"desprende", QStringLiteral("Visualizar fichero de errores")},
        {"separa", QStringLiteral("Visualizar fichero de errores")}};
}

} // namespace fiscarn::prueba
