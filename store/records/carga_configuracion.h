#pragma once

#include "general/core/estado_general.h"
#include "store/records/clave_local.h"

// The configuration reader every library uses, beside the record files it reads.
namespace records {

// CargaConfiguracion, and CargaConfiguracionModelos of the tax-forms libraries.
// Sets the program and data paths and reads record 1 of IMPM1600.DAT, IMPM0999.DAT and NOM00997.DAT into
// the state. The files are only read, so a read-only data folder loads: a missing record file reads blank
// and is made by the first write of its window (NOM00997.DAT owner-only); a missing data folder raises 76.
// The RED keys come unsealed, in memory only, so that a library that writes the RED files has them. Keys
// whose seal cannot be opened with `clave` stay blank and the seal stays in the record, so that a save of the
// other fields keeps it; claves_red::lee says why they cannot be opened.
void CargaConfiguracion(general::EstadoGeneral& estado, const ClaveLocal& clave = ClaveLocal());

} // namespace records
