#pragma once

#include "session/module_library.h"

namespace fiscarn {

class ClsFiscarnObject final : public session::TaxFormsLibrary {
public:
    // Takes the caller's handles, tables and session values into the library's module state, step by step (a
    // step that fails is passed over), and opens the named window modally. A window whose load fails is
    // reported in the standard error box.
    void Carga_Modelo(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                      std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                      std::shared_ptr<session::ClsMarcoll>& ObjVarGlobalModelos) override;
};

} // namespace fiscarn
