#pragma once

#include "session/module_library.h"

namespace aprenz {

class ClsAprenzObject final : public session::ModuleLibraryBase<ClsAprenzObject> {
public:
    // Opens "MCON85" or "MCON95" over the caller's tables and session values; see mudral::CargaModelo.
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override;
};

} // namespace aprenz
