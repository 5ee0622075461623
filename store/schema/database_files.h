#pragma once

#include "store/schema/table_schema.h"

#include <QString>
#include <optional>

namespace general {
struct EstadoGeneral;
}
namespace store {
struct Sesion;
}

namespace schema {

inline const QString kGeneralFile = QStringLiteral("EMPRESAS.MDB");
inline const QString kCommonTemplateFile = QStringLiteral("TCOMUNES.MDB");

// The file of a database kind for a company code (five characters, as stored) and a two-character year.
QString databaseFileName(DatabaseKind kind, const QString& companyCode, const QString& year);

// The path of that file in the data folder.
QString databasePath(const general::EstadoGeneral& estado, DatabaseKind kind, const QString& companyCode = {},
                     const QString& year = {});
// The path of the active company's file of a kind, for the company's year.
QString activeDatabasePath(const store::Sesion& sesion, DatabaseKind kind);

// Whether a database file exists, its name matched without regard to case.
bool databaseExists(const QString& path);

// "TNOMINA" + yy + ".MDB": the shipped reference rows of a year.
QString templateFileName(const QString& year);

// Which kind a file name is for this company and year, compared in upper case; nothing for any other name.
std::optional<DatabaseKind> kindOfFile(const QString& fileName, const QString& companyCode,
                                       const QString& year);

} // namespace schema
