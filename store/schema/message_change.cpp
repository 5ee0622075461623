#include "store/schema/message_change.h"

#include "store/records/reg_claves_red.h"

namespace schema {
namespace {

namespace claves = records::claves_red;

bool numeroGrabado(const QString& rutaDatos, const CambioFicheros& cambio) {
    return claves::NumeroFichero.lee(records::leeRegistro(rutaDatos, claves::Fichero)) == cambio.nuevo;
}

const TipoCambio kMensaje{"mensaje red", kNotaMensaje, numeroGrabado};

} // namespace

void EjecutaCambioMensaje(const QString& rutaDatos, const CambioFicheros& cambio,
                          const std::function<void()>& grabaNumero) {
    EjecutaCambio(kMensaje, rutaDatos, cambio, grabaNumero);
}

void CompletaMensajePendiente(const QString& rutaDatos) {
    CompletaCambio(kMensaje, rutaDatos);
}

} // namespace schema
