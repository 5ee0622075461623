#pragma once

#include "session/module_library.h"

namespace escrivo {

class ClsEscrivoObject final : public session::ModuleLibraryBase<ClsEscrivoObject> {
public:
    // Takes the caller's handles, tables and session values into the library's module state, each step passed
    // over when it fails, opens the named document window modally and hands the library's currency flag
    // back through EUROS.
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override;
};

} // namespace escrivo
