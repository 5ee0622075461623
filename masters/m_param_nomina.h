#pragma once

#include "masters/ventana_parametros.h"

namespace basteo {

// "MParamNomina": the company's layout of the official payslip model ("PAR" + code + ".DAT"), 200 boxes: the
// positions of the company's, the worker's and the period's items, 36 concept rows (concept, short text,
// position of the text and of the amount), the contributions, withholding, totals, date and bases, and the
// paper length and offsets. Its defaults are the official model and the old official model.
class MParamNomina : public VentanaParametros {
    Q_OBJECT
public:
    explicit MParamNomina(general::SesionLibreria& sesion);

    QString AltasRegistro() const override;
    void MuestraParametros(const QString& texto) override;
};

} // namespace basteo
