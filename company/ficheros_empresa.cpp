#include "company/ficheros_empresa.h"

#include "payroll/parametrizacion/fichero_parametros.h"
#include "store/schema/database_files.h"

#include "platform/files/path_lookup.h"
#include "platform/files/safe_names.h"
#include "platform/runtime/text.h"

#include <QDir>
#include <QFileInfo>

namespace firmex {
namespace {

QStringList coinciden(const QString& rutaDatos, const QString& patron) {
    QStringList encontrados;
    for (const QString& nombre : QDir(rutaDatos).entryList(QDir::Files, QDir::Name))
        if (rt::Like(nombre, patron, rt::CompareMethod::Text)) encontrados << nombre;
    return encontrados;
}

// The name of an existing file of the folder named `nombre` in any letter case; empty when there is none.
QString existente(const QString& rutaDatos, const QString& nombre) {
    const QString ruta = files::findPath(files::plainNameIn(rutaDatos, nombre));
    return QFileInfo::exists(ruta) ? QFileInfo(ruta).fileName() : QString();
}

} // namespace

QStringList ficherosDeBaja(const QString& rutaDatos, const QString& codigo, const QString& anio) {
    return coinciden(rutaDatos, QStringLiteral("NOM") + codigo + QStringLiteral("*.MDB")) +
           coinciden(rutaDatos, QStringLiteral("N") + codigo + anio + QStringLiteral("*.MDB")) +
           coinciden(rutaDatos, QStringLiteral("DOC") + codigo + QStringLiteral("*.MDB"));
}

std::vector<schema::Movimiento> ficherosDeCambio(const QString& rutaDatos, const QString& viejo,
                                                 const QString& nuevo) {
    std::vector<schema::Movimiento> renombres;
    const auto mueve = [&](const QString& desde, const QString& hasta) {
        const QString nombre = existente(rutaDatos, desde);
        if (!nombre.isEmpty()) renombres.push_back({nombre, hasta});
    };
    for (int anio = 0; anio < 100; ++anio) {
        const QString yy = QString::number(anio).rightJustified(2, u'0');
        mueve(schema::databaseFileName(schema::DatabaseKind::CompanyYear, viejo, yy),
              schema::databaseFileName(schema::DatabaseKind::CompanyYear, nuevo, yy));
    }
    for (schema::DatabaseKind tipo : {schema::DatabaseKind::Company, schema::DatabaseKind::Documents})
        mueve(schema::databaseFileName(tipo, viejo, {}), schema::databaseFileName(tipo, nuevo, {}));
    for (const rendak::FormatoParametros& formato : {rendak::ParametrosOficial, rendak::ParametrosFactura})
        mueve(QFileInfo(rendak::ficheroParametros(rutaDatos, formato, viejo)).fileName(),
              QFileInfo(rendak::ficheroParametros(rutaDatos, formato, nuevo)).fileName());
    return renombres;
}

std::vector<schema::Movimiento> apartados(const QStringList& ficheros) {
    std::vector<schema::Movimiento> movimientos;
    for (const QString& fichero : ficheros) movimientos.push_back({fichero, ".baja-" + fichero, true});
    return movimientos;
}

} // namespace firmex
