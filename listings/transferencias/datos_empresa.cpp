/*
 * Looks up a company's details, the description of a payment method and the path of a company-year
 * database. `BuscaEmpresa` seeks in a table the session already holds, `NombreFormaPago` opens the
 * company's own database for one query, and `FicheroAnioEmpresa` only works out a path.
 */
#include "listings/transferencias/datos_empresa.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "store/schema/template_files.h"

#include "platform/files/safe_names.h"

namespace relavo {

namespace E = campos::Empresas;

DatosEmpresa BuscaEmpresa(const store::Sesion& sesion, const QString& codigo) {
    const store::Tabla& empresas = sesion.tabla(ranuras::Empresas);
    if (!empresas) return {};
    // Seek works on the current index, so the index is set first; the search also moves the
    // position of the session's table.
    empresas->setIndex(QStringLiteral("ICampo0"));
    empresas->Seek(QStringLiteral("="), codigo);
    if (empresas->NoMatch()) return {};
    const auto campo = [&](int n) { return general::QuitaNulo(empresas->value(n)); };
    // The values follow the field order of `DatosEmpresa`, so reordering that struct means
    // reordering them here.
    return {campo(E::campo4), campo(E::campo5),
            campo(E::campo6) + u' ' + campo(E::campo7) + QStringLiteral("  ") + campo(E::campo8),
            campo(E::campo12), campo(E::campo13)};
}

QString NombreFormaPago(const store::Sesion& sesion, const QString& empresa, const QString& codigo) {
    if (empresa.trimmed().isEmpty()) return {};
    const auto base = dao::DBEngine::OpenDatabase(files::plainNameIn(
        sesion.RutaDatos, schema::databaseFileName(schema::DatabaseKind::Company, empresa.trimmed(), {})));
    const auto fila = base->OpenRecordset(QStringLiteral("SELECT Campo1 FROM FPago WHERE Campo0 = ?"),
                                          dao::dbOpenSnapshot, {codigo});
    return fila->Eof() ? QString() : general::QuitaNulo(fila->value(0));
}

QString FicheroAnioEmpresa(const store::Sesion& sesion, const QString& empresa, const QString& anio) {
    const QString nombre =
        schema::databaseFileName(schema::DatabaseKind::CompanyYear, empresa.trimmed(), anio);
    const QString ruta = schema::ficheroEnDatos(sesion.RutaDatos, nombre);
    // The path returned may name a file that does not exist: company "12" and year "03" still give
    // "N1203.MDB".
    return ruta.isEmpty() ? files::plainNameIn(sesion.RutaDatos, nombre) : ruta;
}

} // namespace relavo
