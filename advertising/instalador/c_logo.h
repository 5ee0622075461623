#pragma once

#include "general/ui/vertical.h"

namespace publicidad {

// The gradient behind the advertising component's link bar: the caption bar's painter made from black to the
// colour of button faces, with its caption (when one is given) written upwards from the lower left corner.
class cLogo : public general::Vertical {
public:
    cLogo();
};

} // namespace publicidad
