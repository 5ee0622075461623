#pragma once

#include "platform/runtime/error.h"
#include "platform/runtime/variant.h"

#include <array>
#include <vector>

namespace rendak {

// A cell of the calculation's arrays: empty, a text (amounts, marks, codes) or a number (day counts, units).
using Celda = rt::Variant;

// Empty, or the empty text: an absent line, a zero amount.
inline bool celdaVacia(const Celda& celda) {
    const QString* texto = celda.stringIf();
    return celda.isEmpty() || (texto && texto->isEmpty());
}

// One of the calculation's fixed arrays, indexed from 0 in both dimensions as the routines index them. An
// index outside raises 9, so a concept number beyond the matrix ends the payslip instead of writing astray.
// The cells are allocated once and cleared in place for every payslip.
template <int Filas, int Columnas = 1> class Matriz {
public:
    Celda& operator()(int fila, int columna) {
        const std::size_t celda = posicion(fila, columna);
        escritas_[static_cast<std::size_t>(fila)] = true;
        return celdas_[celda];
    }
    const Celda& operator()(int fila, int columna) const { return celdas_[posicion(fila, columna)]; }
    Celda& operator()(int fila) requires(Columnas == 1) { return (*this)(fila, 0); }
    const Celda& operator()(int fila) const requires(Columnas == 1) { return celdas_[posicion(fila, 0)]; }

    void vacia() {
        // A payslip writes few of the rows: only those are cleared.
        for (std::size_t fila = 0; fila < Filas; ++fila) {
            if (!escritas_[fila]) continue;
            for (std::size_t columna = 0; columna < Columnas; ++columna)
                celdas_[fila * Columnas + columna] = Celda();
            escritas_[fila] = false;
        }
    }

private:
    static std::size_t posicion(int fila, int columna) {
        constexpr int SubindiceFueraDeIntervalo = 9;
        if (fila < 0 || fila >= Filas || columna < 0 || columna >= Columnas)
            rt::raise(SubindiceFueraDeIntervalo);
        return static_cast<std::size_t>(fila) * Columnas + columna;
    }

    std::vector<Celda> celdas_ = std::vector<Celda>(static_cast<std::size_t>(Filas) * Columnas);
    // Rows handed out for writing since they were last cleared.
    std::array<bool, Filas> escritas_{};
};

} // namespace rendak
