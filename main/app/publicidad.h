#pragma once

#include "session/cls_publicidad.h"

#include <memory>

namespace app {

// The main program's hold on the advertising component. The component may be missing: creating it then
// fails quietly and every call is passed over, so the program runs without banner, bar or pages; what the
// user asks of it by name (a page, the queries) says why it cannot be.
class Publicidad {
public:
    // Replaces the held instance by a new one; true when the component could be created.
    bool crea();
    // The same where the user asked for the component: one that cannot be created raises its 429.
    session::ClsPublicidad& creaOFalla();
    // The instance, or nullptr when the component is missing.
    session::ClsPublicidad* objeto() const { return objeto_.get(); }

private:
    std::shared_ptr<session::ClsPublicidad> objeto_;
};

} // namespace app
