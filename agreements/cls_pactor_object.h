#pragma once

#include "session/module_library.h"

namespace pactor {

class ClsPactorObject final : public session::ModuleLibraryBase<ClsPactorObject> {
public:
    // Takes the caller's handles, tables and session values into the library's module state, step by step (a
    // step that fails is passed over), and opens the window of that exact name modally; a name it does not
    // know opens nothing. Only after the agreement transfer ("TP") does the currency flag go back through
    // EUROS.
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override;
};

} // namespace pactor
