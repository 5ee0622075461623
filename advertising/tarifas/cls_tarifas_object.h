#pragma once

#include "session/cls_publicidad.h"

namespace tarifas {

class ClsTarifasObject final : public session::ClsTarifas {
public:
    void Carga_Formulario(const QString& NombreForm) override;
};

} // namespace tarifas
