#pragma once

#include "session/module_library.h"

namespace retenz {

class ClsRetenzObject final : public session::ModuleLibraryBase<ClsRetenzObject> {
public:
    // Takes the caller's handles, tables and session values into the library's module state, step by step (a
    // step that fails is passed over), opens "Traspaso190" (that name only, in that letter case) modally and,
    // however that went, hands the library's currency flag back through EUROS.
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override;
};

} // namespace retenz
