#include "store/schema/company_change.h"

#include "store/schema/database_files.h"
#include "store/schema/message_change.h"
#include "store/schema/template_files.h"
#include "store/session/sesion.h"

#include "platform/dao/dao.h"

namespace schema {
namespace {

// Whether the rows of the change were committed: the new code is on file, or the deleted one no longer is.
// Without a general database no company is on file.
bool filasCambiadas(const QString& rutaDatos, const CambioFicheros& cambio) {
    const QString general = ficheroEnDatos(rutaDatos, kGeneralFile);
    bool viejo = false, nuevo = false;
    if (!general.isEmpty()) {
        const auto base = dao::DBEngine::OpenDatabase(general);
        const auto empresas = base->OpenRecordset(QStringLiteral("Empresas"), dao::dbOpenTable);
        empresas->setIndex(QStringLiteral("Icampo0"));
        viejo = store::hayEmpresa(*empresas, cambio.viejo);
        nuevo = !cambio.nuevo.isEmpty() && store::hayEmpresa(*empresas, cambio.nuevo);
    }
    return cambio.nuevo.isEmpty() ? !viejo : nuevo;
}

const TipoCambio kCambioEmpresa{"cambio de empresa", kNotaCambio, filasCambiadas};

} // namespace

void EjecutaCambioEmpresa(const QString& rutaDatos, const CambioEmpresa& cambio,
                          const std::function<void()>& filas) {
    EjecutaCambio(kCambioEmpresa, rutaDatos, cambio, filas);
}

void CompletaCambioPendiente(const QString& rutaDatos) {
    CompletaCambio(kCambioEmpresa, rutaDatos);
    CompletaMensajePendiente(rutaDatos);
}

} // namespace schema
