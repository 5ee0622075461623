#pragma once

#include "payroll/cls_rendak.h"

namespace rendak {

class ClsRendakObject final : public session::ModuleLibraryBase<ClsRendakObject> {
public:
    // Takes the caller's handles, tables and session values into the library's module state, step by step
    // (a step that fails is passed over), opens the named window and, however that went, hands the
    // library's currency flag back through EUROS. A window the library does not have yet is named in a
    // message; a name it does not know opens nothing.
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override;
};

} // namespace rendak
