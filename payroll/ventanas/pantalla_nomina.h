#pragma once

#include <QString>

namespace rendak {

// What the payslip routines that the screen runs read and write of it: its boxes Text1(i) by index, and the
// messages it shows (exclamation icon, OK). The payslip window implements it; tests give a plain one.
class PantallaNomina {
public:
    virtual ~PantallaNomina() = default;
    virtual QString caja(int indice) const = 0;
    virtual void ponCaja(int indice, const QString& texto) = 0;
    virtual void avisa(const QString& mensaje) = 0;
};

} // namespace rendak
