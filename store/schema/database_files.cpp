#include "store/schema/database_files.h"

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
        return "N" + companyCode + year + ".MDB";
    case DatabaseKind::Documents:
        return "DOC" + companyCode + ".MDB";
    }
    return {};
}

QString templateFileName(const QString& year) {
    return "TNOMINA" + year + ".MDB";
}

std::optional<DatabaseKind> kindOfFile(const QString& fileName, const QString& companyCode,
                                       const QString& year) {
    const QString name = fileName.toUpper();
    for (DatabaseKind kind : {DatabaseKind::General, DatabaseKind::TaxForms, DatabaseKind::YearReference,
                              DatabaseKind::Company, DatabaseKind::CompanyYear, DatabaseKind::Documents})
        if (name == databaseFileName(kind, companyCode, year).toUpper()) return kind;
    return std::nullopt;
}

} // namespace schema
