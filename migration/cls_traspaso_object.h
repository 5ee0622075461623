#pragma once

#include "session/module_library.h"

namespace traspaso {

class ClsTraspasoObject final : public session::ModuleLibraryBase<ClsTraspasoObject> {
public:
    // Takes the caller's handles, tables and session values into the library's module state, the program
    // code and the working year among them, step by step (a step that fails is passed over), opens the
    // window named exactly "TrasNom" modally and, however that went, hands the library's currency flag back
    // through EUROS.
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override;
};

} // namespace traspaso
