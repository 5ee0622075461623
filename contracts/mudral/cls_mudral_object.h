#pragma once

#include "session/module_library.h"

namespace mudral {

class ClsMudralObject final : public session::ModuleLibraryBase<ClsMudralObject> {
public:
    // Takes the caller's handles, tables and session values into the library's module state, opens the named
    // window modally and hands the library's currency flag back through EUROS. The first step that fails ends
    // the call in the error box: no window, and EUROS left as it was.
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override;
};

} // namespace mudral
