#include "masters/modulo_basteo.h"

namespace basteo {

ModuloBasteo& moduloBasteo() {
    static ModuloBasteo modulo;
    return modulo;
}

} // namespace basteo
