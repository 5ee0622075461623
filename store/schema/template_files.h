#pragma once

#include <QString>

namespace schema {

// The path of a file in the data folder found without regard to case; empty when there is none.
QString ficheroEnDatos(const QString& rutaDatos, const QString& fichero);

// The folder beside the programs that holds the shipped template databases and the shipped default files
// of the data folder (the default payslip layouts).
inline const QString kTemplateFolder = QStringLiteral("plantillas");

// Copies each shipped template database (TNOMINA*.MDB) and default file (*.DAT) of the folder into the data
// folder when the data folder has no file of that name; a file already there is never replaced. Each copy is
// made whole under another name and renamed, under the data folder's lock, which is not taken when none is
// missing. Returns the names copied.
QStringList InstalaPlantillas(const QString& carpetaPlantillas, const QString& rutaDatos);

} // namespace schema
