#pragma once

#include "platform/forms/ventana.h"

namespace registrar {

// The log window: its load step registers the libraries of the program folder and lists what happened.
class FrmCrearegistro : public forms::Ventana {
    Q_OBJECT
public:
    explicit FrmCrearegistro(QWidget* parent = nullptr);

protected:
    void onLoad() override;
};

} // namespace registrar
