#pragma once

#include "agreements/formulas/valida_formula.h"
#include "agreements/ventana_formulas.h"

namespace pactor {

// The active company's formulas ("MFormulasEmp", over FormulasEmp), which the agreement lines of kind "F"
// name by their number and the payroll calculation evaluates. Leaving the number shows its formula, or starts
// a new one; each word typed into the formula is checked as a blank ends it. Escape saves while the number
// and the description are there, and the window stays open. The listing shows every formula of the company.
class MFormulasEmp : public VentanaFormulas {
    Q_OBJECT
public:
    explicit MFormulasEmp(SesionPactor& sesion);

protected:
    bool compruebaAntesDeGrabar() override;
    bool hayClave() const override;
    void GeneraPendientes() override;
    void teclaEnCaja(forms::EventArgs& a) override;

private:
    void dejaNumero();
    void consultaFormulas();

    PalabraTecleada palabra_;
};

} // namespace pactor
