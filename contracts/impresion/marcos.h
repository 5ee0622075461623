#pragma once

#include <array>

namespace mudral {

// The fixed frames that the contract printers draw around the blocks of a contract's first sheet.
enum class Marco {
    Recuadros,          // DibujaRecuadros: page 1 and basic copy of most models
    Recuadros95,        // DibujaRecuadros95: MCON95
    Recuadros21aBasica, // DibujaRecuadros21aBasica: MCON21a's basic copy
    Recuadros21a,       // DibujaRecuadros21a: MCON21a's page 1
    Recuadros39,        // DibujaRecuadros39: MCON39's page 1
    Recuadros21b,       // DibujaRecuadros21b: MCON21b's page 1 and basic copy
};

// A straight segment in millimetres from the top left of the printable area.
struct Segmento {
    int x1, y1, x2, y2;
};

// A frame: four rectangles as sixteen segments in drawing order, and how it ends: with a new page, or with
// an empty print line that leaves the page open.
struct DibujoMarco {
    std::array<Segmento, 16> segmentos;
    bool terminaPagina;
};

const DibujoMarco& dibujoMarco(Marco marco);

} // namespace mudral
