#include "lookup/vistor/cls_vistor_object.h"

namespace lookup {

// The library's lookup state, shared by every ClsVistor object while the library is loaded.
LookupState& ClsVistorObject::libraryState() const {
    static LookupState vistor;
    return vistor;
}

} // namespace lookup
