#pragma once

#include "platform/forms/ventana.h"

namespace registrar {

// The registration program's first window: a warning, Registrar (which leads to the log window) and Salir.
class frmRegistrar : public forms::Ventana {
    Q_OBJECT
public:
    explicit frmRegistrar(QWidget* parent = nullptr);

protected:
    void onLoad() override;
};

} // namespace registrar
