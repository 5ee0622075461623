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

// The payslip layout files of the company, of both styles, by their names for the code.
QStringList ficherosParametros(const QString& rutaDatos, const QString& codigo) {
    QStringList nombres;
    for (const rendak::FormatoParametros& formato : {rendak::ParametrosOficial, rendak::ParametrosFactura})
        nombres << QFileInfo(rendak::ficheroParametros(rutaDatos, formato, codigo)).fileName();
    return nombres;
}

} // namespace

QStringList ficherosDeBaja(const QString& rutaDatos, const QString& codigo) {
    // Its databases and layouts of any year would be taken by a company made later under the code.
    QStringList ficheros = coinciden(rutaDatos, QStringLiteral("NOM") + codigo + QStringLiteral("*.MDB")) +
                           coinciden(rutaDatos, QStringLiteral("N") + codigo + QStringLiteral("##*.MDB")) +
                           coinciden(rutaDatos, QStringLiteral("DOC") + codigo + QStringLiteral("*.MDB"));
    for (const QString& nombre : ficherosParametros(rutaDatos, codigo))
        if (const QString existe = existente(rutaDatos, nombre); !existe.isEmpty()) ficheros << existe;
    return ficheros;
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
    const QStringList viejos = ficherosParametros(rutaDatos, viejo),
                      nuevos = ficherosParametros(rutaDatos, nuevo);
    for (qsizetype i = 0; i < viejos.size(); ++i) mueve(viejos[i], nuevos[i]);
    return renombres;
}

} // namespace firmex
