#pragma once

#include <QString>
#include <array>
#include <vector>

namespace fiscarn {

// A layout table of the interior sheets on paper: one item a row (row 0 unused), six text columns (column 0
// unused): 1 and 2 the item's place in millimetres, 3 its text, 4 a key or amount never printed, 5 "1" for an
// item that ends at its place. The calling record window sizes it for its tax form; a row outside it raises 9,
// as a layout smaller than what a format writes must end the listing with the error box.
class TablaHoja {
public:
    using Fila = std::array<QString, 6>;
    static constexpr int Texto = 3;
    static constexpr int Clave = 4;

    // Rows 0 to `ultima`, every cell empty (none for -1).
    void Dimensiona(int ultima) { filas_.assign(std::size_t(ultima + 1), Fila{}); }
    // The number of rows, row 0 included: the last row is size() - 1.
    int size() const { return int(filas_.size()); }

    Fila& operator[](int fila);
    const Fila& operator[](int fila) const;
    Fila& at(int fila) { return (*this)[fila]; }
    const Fila& at(int fila) const { return (*this)[fila]; }

private:
    std::vector<Fila> filas_;
};

} // namespace fiscarn
