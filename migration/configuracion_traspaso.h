#pragma once

namespace store {
struct Sesion;
}

namespace traspaso {

// The data paths and the configuration records, as the migration's windows load them (CargaConfiguracion); an
// error is shown, naming the data folder when it is one that cannot be written.
void CargaConfiguracionTraspaso(store::Sesion& sesion);

} // namespace traspaso
