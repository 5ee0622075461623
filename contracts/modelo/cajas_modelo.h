#pragma once

#include <QString>

namespace store {
struct Sesion;
}

namespace mudral {

// What a model's own fill-in from the payroll records works on: the window's boxes Text1(i) and the library's
// session (its tables, the active company, the data folder).
class CajasModelo {
public:
    virtual QString texto(int caja) const = 0;
    // The box keeps as many characters as it takes, the width of the field it is kept in.
    virtual void ponTexto(int caja, const QString& texto) = 0;
    virtual store::Sesion& sesion() const = 0;

protected:
    ~CajasModelo() = default;
};

// A model's own fill-in, run as the worker box is left with a new number (`Indice` 1) or, in a model that
// keeps nothing, the situation box with a situation (`Indice` 2); it raises what the tables raise.
using RellenoModelo = void (*)(CajasModelo& cajas, int Indice);
// A model's own step as box `caja` is left; it raises what the tables raise.
using AccionCaja = void (*)(CajasModelo& cajas, int caja);

} // namespace mudral
