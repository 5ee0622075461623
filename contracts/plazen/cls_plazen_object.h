#pragma once

#include "session/module_library.h"

namespace plazen {

class ClsPlazenObject final : public session::ModuleLibraryBase<ClsPlazenObject> {
public:
    // Opens "MCON02" or "MCON14" over the caller's tables and session values; see mudral::CargaModelo.
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override;
};

} // namespace plazen
