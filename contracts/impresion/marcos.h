#pragma once

#include <vector>

namespace mudral {

// The fixed frames that the contract printers draw around the blocks of a contract's or a document's first
// sheet.
enum class Marco {
    Recuadros,           // DibujaRecuadros: page 1 and basic copy of most models
    Recuadros95,         // DibujaRecuadros95: MCON95
    Recuadros21a,        // DibujaRecuadros21a: MCON21a's page 1 and basic copy
    Recuadros39,         // DibujaRecuadros39: MCON39's page 1
    Recuadros21b,        // DibujaRecuadros21b: MCON21b's page 1 and basic copy
    RecuadrosProrroga,   // MPRORRO's four boxes
    RecuadrosIncentivos, // MINCENTI's four boxes, which end its page 1
    RecuadroCertificado, // the frame of the company certificate's contribution table, on blank sheets
};

// What a frame does once drawn: start a new page, print an empty line on the page, or nothing more.
enum class FinMarco { NuevaPagina, LineaVacia, Nada };

// A straight segment in millimetres from the top left of the printable area.
struct Segmento {
    int x1, y1, x2, y2;
};

// A frame: its rectangles, four segments each, in drawing order, and how it ends.
struct DibujoMarco {
    std::vector<Segmento> segmentos;
    FinMarco fin;
};

const DibujoMarco& dibujoMarco(Marco marco);

} // namespace mudral
