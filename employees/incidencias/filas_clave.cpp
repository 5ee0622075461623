#include "employees/incidencias/filas_clave.h"

#include "platform/dao/engine.h"

namespace obrant {

bool BuscaClave(dao::Recordset& tabla, const QString& indice, const std::vector<rt::Variant>& clave) {
    if (tabla.Index().compare(indice, Qt::CaseInsensitive) != 0) tabla.setIndex(indice);
    tabla.Seek(QStringLiteral("="), clave);
    return !tabla.NoMatch();
}

bool BuscaClaveLibre(dao::Recordset& tabla, const QString& indice, const std::vector<rt::Variant>& clave) {
    const bool hay = BuscaClave(tabla, indice, clave);
    dao::DBEngine::Idle();
    return hay;
}

} // namespace obrant
