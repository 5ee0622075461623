#pragma once

#include "agreements/ventana_formulas.h"

namespace pactor {

// The general formulas of the collective agreements ("MFormulasGEN", over FormulasGen): an agreement and a
// formula number make the key. Leaving the agreement shows its first formula; leaving the number shows that
// formula of the agreement, or starts a new one. Escape saves while the key is there and closes the window
// once saved. The listing shows the formulas of the agreement on show.
class MFormulasGEN : public VentanaFormulas {
    Q_OBJECT
public:
    explicit MFormulasGEN(SesionPactor& sesion);

    void CargaCampos() override;
    void LimpiaCampos(int primero, int ultimo) override;

protected:
    bool compruebaAntesDeGrabar() override;
    bool hayClave() const override;
    void GeneraPendientes() override;

private:
    void dejaConvenio();
    void dejaNumero();
    void consultaConvenios();
    void consultaFormulas();

    // The formula number as it was last left or shown, to tell a change; forgotten whenever the agreement
    // changes or the number box is emptied, so that the number is sought again under the new agreement.
    QString NumeroDejado;
};

} // namespace pactor
