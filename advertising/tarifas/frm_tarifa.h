#pragma once

#include "platform/forms/ventana.h"

namespace tarifas {

// The price list: the maker's support plans, its accounting consultancy and the prices of its programs,
// fixed in the window, with two links to the maker's site. Centred on the screen, without title bar, so that
// it cannot be moved; only "Aceptar" closes it.
class FrmTarifa final : public forms::Ventana {
    Q_OBJECT
public:
    explicit FrmTarifa(QWidget* parent = nullptr);

protected:
    void onLoad() override;
};

} // namespace tarifas
