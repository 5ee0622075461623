#pragma once

#include "masters/ventana_parametros.h"

namespace basteo {

// "ParNFactura": the company's invoice-style payslip layout ("FAC" + code + ".DAT"), 128 boxes: the
// positions of the company's, the worker's and the period's items, 36 concept rows (concept and short text),
// the contributions, withholding, totals, date and bases, and the paper length and offsets; and Text2(0) to
// Text2(4), where the concept list's five columns start. The rows with a short text are printed 4 mm apart
// from there. Its default is the shipped invoice-style layout, loaded without a question.
class ParNFactura : public VentanaParametros {
    Q_OBJECT
public:
    explicit ParNFactura(general::SesionLibreria& sesion);

    QString AltasRegistro() const override;
    // The boxes, and the column starts of the first concept row.
    void MuestraParametros(const QString& texto) override;

protected:
    // A column start is blank or CCC,LLL.
    bool compruebaOtras() override;
};

} // namespace basteo
