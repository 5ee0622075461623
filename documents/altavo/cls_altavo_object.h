#pragma once

#include "session/module_library.h"

namespace altavo {

class ClsAltavoObject final : public session::ModuleLibraryBase<ClsAltavoObject> {
public:
    // Takes the caller's handles, tables and session values into the library's module state, each step that
    // fails passed over, opens the TA.2 window for the exact name "MTA2" modally and hands the library's
    // currency flag back through EUROS. Another name opens nothing; a window that cannot load is said in the
    // error box.
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override;
};

} // namespace altavo
