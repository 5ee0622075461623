/*
 * Builds database file names from a kind, a company code and a year, and recognises a kind from a
 * name. One switch holds the naming patterns; the path builders and the reverse lookup go through
 * it, so a pattern changed there changes for them too.
 */
#include "store/schema/database_files.h"

#include "store/session/sesion.h"

#include "platform/files/path_lookup.h"

#include <QFileInfo>

namespace schema {

QString databaseFileName(DatabaseKind kind, const QString& companyCode, const QString& year) {
    switch (kind) {
    case DatabaseKind::General:
        return kGeneralFile;
    case DatabaseKind::TaxForms:
        return "TRIBEL" + year + ".MDB";
    case DatabaseKind::YearReference:
        return "NOM00A" + year + ".MDB";
    case DatabaseKind::Company:
        return "NOM" + companyCode + ".MDB";
    case DatabaseKind::CompanyYear:
        // No separator divides code and year: "00012" and "03" give N0001203.MDB.
        return "N" + companyCode + year + ".MDB";
    case DatabaseKind::Documents:
        return "DOC" + companyCode + ".MDB";
    }
    return {};
}

QString databasePath(const general::EstadoGeneral& estado, DatabaseKind kind, const QString& companyCode,
                     const QString& year) {
    // Plain concatenation, so RutaDatos must already end in a separator.
    return estado.RutaDatos + databaseFileName(kind, companyCode, year);
}

QString activeDatabasePath(const store::Sesion& sesion, DatabaseKind kind) {
    const store::EmpresaActiva empresa = sesion.empresa();
    return databasePath(sesion, kind, empresa.codigo, empresa.anio);
}

bool databaseExists(const QString& path) {
    // A folder of that name does not count as a database.
    return QFileInfo(files::findPath(path)).isFile();
}

QString templateFileName(const QString& year) {
    return "TNOMINA" + year + ".MDB";
}

std::optional<DatabaseKind> kindOfFile(const QString& fileName, const QString& companyCode,
                                       const QString& year) {
    const QString name = fileName.toUpper();
    // The first match wins: with code "00A03" and year "03", NOM00A03.MDB fits both YearReference
    // and Company, and is taken as YearReference.
    for (DatabaseKind kind : {DatabaseKind::General, DatabaseKind::TaxForms, DatabaseKind::YearReference,
                              DatabaseKind::Company, DatabaseKind::CompanyYear, DatabaseKind::Documents})
        if (name == databaseFileName(kind, companyCode, year).toUpper()) return kind;
    return std::nullopt;
}

} // namespace schema
