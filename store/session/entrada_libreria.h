#pragma once

#include "store/session/sesion.h"

namespace store {

// What an entry does with a step that fails: passes it over and goes on with the next, or raises its error,
// which ends the call there.
enum class PasoFallido { SeSalta, TerminaLaLlamada };

// What every module library's entry (Carga_Formulario) does before it opens its window: keeps the caller's
// two database handles and the tables of slots 1 to 500 (as many as the caller's array holds), then copies
// the session values of ObjEstadol into the active-company record (code, name trimmed, the last two
// characters of the year, euro rate, date, imputation flag), the currency flag and the working date. Each
// value is its own step: one that cannot be read leaves what the library held. An entry that ends at its
// first failure also finds an array without slot 500 wanting (error 9, once the slots it has are taken).
void TomaSesionLlamada(Sesion& s, const BaseDatos& MiBD, const BaseDatos& MiBE,
                       const session::RecordsetArray& MiT,
                       const std::shared_ptr<session::ClsEstadol>& ObjEstadol,
                       PasoFallido fallo = PasoFallido::SeSalta);

// What the tax-forms library's entry (Carga_Modelo) does before it opens its window: keeps the two database
// handles and the tables of slots 1 to 500 as above, then the working date from the session object's Fecha
// and the working year from its AnioPrograma, each its own step: one that cannot be read leaves what the
// library held.
void TomaSesionModelos(Sesion& s, const BaseDatos& MiBD, const BaseDatos& MiBE, const session::RecordsetArray& MiT,
                       const std::shared_ptr<session::ClsMarcoll>& ObjVarGlobalModelos);

// After the window: the library's currency flag back into ObjEstadol's EUROS; a missing object is passed
// over, or raises 91 for an entry that ends at its first failure.
void DevuelveMoneda(const Sesion& s, const std::shared_ptr<session::ClsEstadol>& ObjEstadol,
                    PasoFallido fallo = PasoFallido::SeSalta);

} // namespace store
