/*
 * Gives the rest of the program checked access to the session: its open tables, the active
 * company's record and the currency flag. Company values are decoded from the record on each call,
 * so a change made by ponAnioEmpresa shows at the next read.
 */
#include "store/session/sesion.h"

#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "platform/files/posix_file.h"

namespace store {

namespace e = records::empresa_activa;

void AvisosQueLanzan::MuestraError(const rt::Error& error) {
    throw error;
}

void Sesion::muestraError(const rt::Error& error) const {
    // A held lock is thrown on even when avisos is set, and by its own type; thrown through the
    // base reference it would be copied as a plain rt::Error.
    if (const auto* held = dynamic_cast<const files::LockHeld*>(&error)) throw *held;
    if (avisos) avisos->MuestraError(error);
}

// Seek needs a table-type recordset with its index already set, and moves the caller's current
// record.
bool hayEmpresa(dao::Recordset& empresas, const QString& codigo) {
    empresas.Seek(QStringLiteral("="), codigo);
    return !empresas.NoMatch();
}

dao::Recordset& Sesion::tablaAbierta(int ranura) const {
    // A slot the array lacks is the array's subscript error.
    if (ranura < 0 || ranura >= int(MiT.size())) rt::raise(9);
    const Tabla& abierta = MiT[std::size_t(ranura)];
    if (!abierta) rt::raise(91);
    return *abierta;
}

EmpresaActiva Sesion::empresa() const {
    const files::Record& r = RegEmpresaActiva;
    return {e::Codigo.lee(r), e::Nombre.lee(r),     e::Anio.lee(r),
            e::Fecha.lee(r),  e::Imputacion.lee(r), e::CambioEuro.lee(r)};
}

general::TopeNacimiento Sesion::topeNacimiento() const {
    return {FechaTrabajo, e::Anio.lee(RegEmpresaActiva)};
}

void Sesion::ponAnioEmpresa(const QString& anio) {
    e::Anio.graba(RegEmpresaActiva, anio);
}

void Sesion::leeIndicadorEuros(const QString& codigo) {
    const Tabla& nominas = tabla(ranuras::EmpresasNom);
    // With no table, no rows or no match, the flag keeps its earlier value.
    if (!nominas || nominas->RecordCount() == 0) return;
    nominas->Seek(QStringLiteral("="), codigo);
    if (!nominas->NoMatch())
        IndicadorEuros = general::QuitaNulo(nominas->value(campos::EmpresasNom::campo14));
}

} // namespace store
