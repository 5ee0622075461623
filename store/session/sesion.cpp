#include "store/session/sesion.h"

#include "store/records/reg_empresa_activa.h"

namespace store {

namespace e = records::empresa_activa;

EmpresaActiva Sesion::empresa() const {
    const files::Record& r = RegEmpresaActiva;
    return {e::Codigo.lee(r), e::Nombre.lee(r),     e::Anio.lee(r),
            e::Fecha.lee(r),  e::Imputacion.lee(r), e::CambioEuro.lee(r)};
}

void Sesion::ponAnioEmpresa(const QString& anio) {
    e::Anio.graba(RegEmpresaActiva, anio);
}

} // namespace store
