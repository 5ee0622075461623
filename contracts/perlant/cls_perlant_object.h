#pragma once

#include "session/module_library.h"

namespace perlant {

class ClsPerlantObject final : public session::ModuleLibraryBase<ClsPerlantObject> {
public:
    // Takes the caller's handles, tables and session values into the library's module state, opens the model
    // window of that exact name modally and hands the library's currency flag back through EUROS. A step that
    // fails is passed over; a window that cannot load is not shown, and the error box says why.
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override;
};

} // namespace perlant
