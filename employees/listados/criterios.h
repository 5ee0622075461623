#pragma once

#include <QString>
#include <array>

namespace obrant::listados {

// The listing-criteria dialog's modes: the name of the window that opened it, compared exactly.
enum class Modo {
    Desconocido, // a name of no mode: the dialog stays as designed
    MIncidencias,
    MIncidenciasESP,
    MIncidenciasVAR,
    MConGeneral,
    MConEmpresa,
    MConTrabajador,
    MFImMa01,
    Mconma01,
    Mclima01,
    MSaldos,
    MSupMa01,
    MIngMa01,
    MCON09,
    MCalculoNomina,
    MTrabajador,
    MENUIH,   // "MENUIH   ", with its three trailing blanks
    MGasMa01, // the expense extract's window
};

// What the criteria rows hold: the typed field of each row (Text1(1), Text1(3), Text1(5)) and the name shown
// to its right (Text1(2), Text1(4), Text1(6)), indexed as the dialog's boxes are; and the option choices
// that the checks and the listings read.
struct Criterios {
    std::array<QString, 7> texto;
    // The agreement listing by concepts ("Por Conceptos") instead of by agreements.
    bool porConceptos = false;
    // The employee-agreement listing of one month ("Por Trabajador y Mes") instead of all months.
    bool porMes = false;

    QString& operator[](int indice) { return texto.at(indice); }
    const QString& operator[](int indice) const { return texto.at(indice); }
    // Whether the field holds nothing but blanks.
    bool vacio(int indice) const { return texto.at(indice).trimmed().isEmpty(); }
    // Empties a field and the name beside it.
    void limpia(int indice) {
        texto.at(indice).clear();
        texto.at(indice + 1).clear();
    }
};

// What a check tells the dialog to do after it has written the fields: a message to show (none when empty),
// then the field that takes the focus back (0 leaves the focus where the user sent it).
struct Aviso {
    QString mensaje;
    int foco = 0;
};

} // namespace obrant::listados
