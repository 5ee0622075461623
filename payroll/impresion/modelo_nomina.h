#pragma once

#include <QString>

namespace rendak {

// A box or caption of the payslip window as the payslip printers read it.
struct CajaNomina {
    QString texto;
    QString tag; // blank-paper print position "1,1N[xxx,yyy]" (mm); blank for what is not printed
    int maxLength = 0;
    int alineacion = 0; // 0 left, 1 right
};

// The payslip window Nomina as the carrier of the payslip that the printers print: its boxes Text1 by
// index (the box of field i of table Nomina), the euro net pay Text2 and the captions Label1 and Label3,
// read by the printers; and its boxes as the run and the stored-payslip print fill them. The payslip window
// implements it over its controls; HojaNomina is the same window without a screen.
class ModeloNomina {
public:
    virtual ~ModeloNomina() = default;

    // The highest index of the Text1 boxes.
    static constexpr int UltimaCaja = 180;

    // Box Text1(indice); nullptr where the window has a list instead (1, 157, 163 and 169) or no box.
    virtual const CajaNomina* Text1(int indice) const = 0;
    virtual const CajaNomina& Text2() const = 0;
    // Caption Label1(indice); nullptr where the window has none.
    virtual const CajaNomina* Label1(int indice) const = 0;
    virtual const CajaNomina& Label3() const = 0;

    // A value into the control of field `indice`, as the window takes it: a box takes any text (box 155
    // works out the euro net pay for a company in pesetas); a list takes a listed value and keeps its
    // choice for the empty text.
    virtual void PonTexto(int indice, const QString& texto) = 0;

    // The text of box Text1(indice); empty where there is none.
    QString texto(int indice) const {
        const CajaNomina* caja = Text1(indice);
        return caja ? caja->texto : QString();
    }
};

} // namespace rendak
