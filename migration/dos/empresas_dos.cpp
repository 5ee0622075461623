/*
 * Finds and lists DOS companies by a linear scan over the records that CarpetaDos reads; nothing
 * is cached, so every lookup or listing through a folder reads the file again.
 */
#include "migration/dos/empresas_dos.h"

namespace traspaso::empresas_dos {

std::optional<RegistroDos> Busca(const std::vector<RegistroDos>& registros, const QString& codigo) {
    for (const RegistroDos& r : registros)
        if (r.texto(Codigo) == codigo) return r;
    return std::nullopt;
}

std::optional<RegistroDos> Lee(const CarpetaDos& carpeta, const QString& codigo) {
    // The match is copied out, so it outlives the temporary vector.
    return Busca(carpeta.lee(Fichero), codigo);
}

bool LeeEmpresasDos(const CarpetaDos& carpeta, const QString& codigo) {
    return Lee(carpeta, codigo).has_value();
}

QStringList LineasConsulta(const CarpetaDos& carpeta) {
    QStringList lineas;
    for (const RegistroDos& r : carpeta.lee(Fichero))
        lineas << r.texto(Codigo) + QStringLiteral("   ") + r.texto(Nombre);
    return lineas;
}

} // namespace traspaso::empresas_dos
