#pragma once

#include <QString>

namespace fiscarn {

class ImprInte;

// Where the paper listing window puts the focus on its first activation when the first company code is
// given (with none it goes to that code).
enum class FocoHojas {
    ImpresoraOUltima, // the print button when the last company code is given, else that code
    PeriodoOClave,    // the period when the key is given, else the key
    Periodo,
    ImpresoraOClaves, // the print button when key and period are given, else the first of them left blank
    Ninguno,
};

// How the period box takes a key.
enum class PeriodoHojas {
    ComoSeTeclea,
    MensualODetallado, // "M" or "D" in capitals, anything else empties it
    TrimestralAnual,   // the period filter with that rule
};

// What the paper listing window does for one calling window.
struct RamaHojas {
    QString ventana; // the calling window's name in capitals
    QString claves;  // the keys the key box takes, upper-cased; empty: the character as typed
    PeriodoHojas periodo = PeriodoHojas::ComoSeTeclea;
    FocoHojas foco = FocoHojas::Ninguno;
    void (ImprInte::*genera)() = nullptr; // none: the print button prints nothing
    // The sheet in millimetres: its width, its height on single sheets and on continuous paper.
    double ancho = 213;
    double alto = 297;
    double altoContinuo = 304.8;
};

// The branch of a calling window by its name (letter case ignored); a name without one gets the key and the
// period as typed, no focus, no listing and the sheet of the others.
const RamaHojas& RamaDeHojas(const QString& ventana);

} // namespace fiscarn
