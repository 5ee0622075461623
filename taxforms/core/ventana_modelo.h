#pragma once

#include <QString>

namespace fiscarn {

// The boxes of a return's result and payment part by their index in Text1; 0 for a box the window lacks.
struct IndicesModelo {
    int Negativa = 0;       // the nil-return mark
    int Efectivo = 0;       // the cash mark
    int Adeudo = 0;         // the debit mark
    int ImporteI = 0;       // the amount to pay
    int ImporteC = 0;       // the amount to compensate
    int ImporteD = 0;       // the amount to refund
    int CuentaAdeudo = 0;   // the first of the four boxes of the debit account
    int CuentaDevolver = 0; // the first of the four boxes of the refund account
    int SinActividad = 0;   // the no-activity mark
    int CampoFecha = 0;     // the signature date
};

// What the shared procedures of the tax windows ask of a window: its boxes Text1 by index, with each box's
// length limit, and the indexes of its result and payment boxes. Raises 340 for a box the window lacks.
class VentanaModelo {
public:
    virtual ~VentanaModelo() = default;
    virtual QString Text1(int indice) const = 0;
    virtual void SetText1(int indice, const QString& texto) = 0;
    // 0: no limit.
    virtual int MaxLength(int indice) const = 0;
    virtual IndicesModelo Indices() const = 0;
};

// Writes a box as the box keeps it: no more characters than its length limit allows.
void EscribeCaja(VentanaModelo& ventana, int indice, const QString& texto);

} // namespace fiscarn
