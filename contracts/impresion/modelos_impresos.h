#pragma once

#include "contracts/impresion/marcos.h"

#include <QString>
#include <optional>

namespace mudral {

// Where the signature captions (conti) come on a sheet: after the labels, after the values, right after a
// frame drawn between the labels and the values, or nowhere.
enum class Firmas { TrasRotulos, TrasValores, TrasMarco, Ninguna };

// Bound of a range that runs to the last element of the array, whatever the window holds.
inline constexpr int HastaElUltimo = 0;

// A contract's first sheet as one page printer prints it: Label1(1..rotulos), Text1(1..valores) and
// Text1(desde2..hasta2) when a second range is given, the signature captions and the frame in their places.
struct Hoja {
    int rotulos;
    int valores;
    int desde2 = 0;
    int hasta2 = 0;
    Firmas firmas = Firmas::TrasValores;
    std::optional<Marco> marco = Marco::Recuadros;
};

// What the contract printers print of a contract model (or of MINCENTI's second page): page 1, the first
// indices of the back of the sheet (the continuation side), and the basic copy's first sheet.
struct ModeloImpreso {
    const char* nombre;
    std::optional<Hoja> pagina1 = {};
    int primerRotuloDorso = 0; // 0: no back
    int primerValorDorso = 0;
    // The group of basica (1) or of basica2 (2), and its sheet; group 0 has no basic copy.
    int grupoBasica = 0;
    std::optional<Hoja> basica = {};
    // MCON09: a value box prints on page 1 and the basic copy when its trimmed tag is not empty.
    bool cajasConEtiqueta = false;
    // MCON95: page 1 and the back end by giving the printer the dialog's font at 9 points.
    bool reponeFuente = false;
};

// The model whose name is exactly `nombre` (case counts), or nullptr.
const ModeloImpreso* modeloImpreso(const QString& nombre);

} // namespace mudral
