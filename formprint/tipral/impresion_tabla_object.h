#pragma once

#include "formprint/tipral/cls_tipral.h"

namespace tipral {

// IPagNom and IprimePag: one implementation under the two class identifiers.
class ImpresionTablaObject final : public ImpresionTabla {
public:
    void ImpTab(forms::Ventana& Modelo, std::int16_t& NumTabla) override;
};

} // namespace tipral
