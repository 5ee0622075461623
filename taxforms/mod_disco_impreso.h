#pragma once

#include <span>

// The printout of a model's file on the diskette, record by record under a heading: what each model's
// records print, and where.
namespace fiscarn {

// A column of a block: its title at `columnaTitulo`, the value of positions `desde` to `hasta` at
// `columnaDato`, as a number when told.
struct Columna {
    float columnaTitulo;
    const char* titulo;
    float columnaDato;
    int desde;
    int hasta;
    bool numero = false;
};

// One line of a declarant's block, each after a line advance: empty, a section title, the titles of its
// columns, or the record's values under them (underlined when told).
struct Paso {
    enum Tipo { Vacia, Seccion, Titulos, Datos } tipo;
    const char* seccion = nullptr;
    std::span<const Columna> columnas = {};
    bool raya = false;
};

// A model's file as its printout reads it: fixed records of `longitud` bytes of which the first `leidos`
// characters are read, the type at position `posicionTipo` (from 1); the presenter's block (its title and
// two lines that take no line advance), the declarant's lines, and one line for each of its records.
struct ImpresoDisco {
    const char* titulo;
    int longitud;
    int leidos;
    int posicionTipo;
    char presentador;
    char declarante;
    char detalle;
    std::span<const Columna> columnasPresentador;
    std::span<const Paso> pasosDeclarante;
    std::span<const Columna> columnasDetalle;
    // A second kind of detail record (form 347's properties): one whose character at `posicionClase` (from
    // 1; 0 for none) is not `claseDetalle` prints `pasosOtro`, the first such record after each declarant
    // preceded by `pasosCabeceraOtro`.
    int posicionClase = 0;
    char claseDetalle = 0;
    std::span<const Paso> pasosCabeceraOtro = {};
    std::span<const Paso> pasosOtro = {};
};

} // namespace fiscarn
