#pragma once

#include "taxforms/core/ventana_modelo.h"

namespace forms {
class TextBox;
class Ventana;
} // namespace forms

namespace fiscarn {

// The boxes Text1 of a window, and the indexes of its result and payment boxes, as the shared procedures read
// them: a return window keeps one, points FormularioActivo at it while it is open, and hands it to the lookup
// and payment procedures.
class CajasVentana final : public VentanaModelo {
public:
    explicit CajasVentana(forms::Ventana& ventana, IndicesModelo indices = {})
        : ventana_(ventana), indices_(indices) {}

    QString Text1(int indice) const override;
    void SetText1(int indice, const QString& texto) override;
    int MaxLength(int indice) const override;
    IndicesModelo Indices() const override { return indices_; }
    void setIndices(const IndicesModelo& indices) { indices_ = indices; }

private:
    forms::TextBox& caja(int indice) const;

    forms::Ventana& ventana_;
    IndicesModelo indices_;
};

} // namespace fiscarn
